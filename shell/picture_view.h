// Image1: the picture area beside the editor. A picture is centred and
// scaled to the area with its proportions kept; hidden, the area stays empty
// and keeps its place, so the editor's width does not follow the picture.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <filesystem>

namespace zv {

// The editor's width beside a picture, and alone.
inline constexpr int kEditorWidthWithPicture = 330;
inline constexpr int kEditorWidthAlone = 609;

class PictureView : public QLabel {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent = nullptr);

  // False when the file is missing or unreadable; then nothing changes.
  bool Load(const std::filesystem::path& file);
  void ShowPicture();
  void HidePicture();
  bool pictureShown() const { return shown_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fit();

  QPixmap loaded_;
  bool shown_ = false;
};

}  // namespace zv
