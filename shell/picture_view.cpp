/*
 * Keeps the loaded pixmap apart from what is shown. While shown_ is set, every resize scales again
 * from that original, so the scaling does not compound.
 */
#include "shell/picture_view.h"

#include <QResizeEvent>

namespace zv {

PictureView::PictureView(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  // The pixmap's own size must not push the splitter.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  setMinimumSize(1, 1);
}

bool PictureView::Load(const std::filesystem::path& file) {
  QPixmap picture;
  if (!picture.load(QString::fromStdString(file.string()))) return false;
  loaded_ = picture;
  Fit();
  return true;
}

void PictureView::ShowPicture() {
  // Asking to show a picture when nothing has been loaded leaves the area empty.
  shown_ = !loaded_.isNull();
  Fit();
}

void PictureView::HidePicture() {
  shown_ = false;
  clear();
}

void PictureView::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Fit();
}

void PictureView::Fit() {
  if (!shown_) return;
  setPixmap(loaded_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace zv
