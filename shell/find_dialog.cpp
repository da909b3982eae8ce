/*
 * Builds a non-modal find box whose default button emits find with the field's text, so Enter in
 * the field asks for the next match too.
 */
#include "shell/find_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace zv {

FindDialog::FindDialog(QWidget* parent) : QDialog(parent), edit_(new QLineEdit(this)) {
  setWindowTitle("Знайти");
  setModal(false);
  auto* next = new QPushButton("Знайти далі", this);
  next->setDefault(true);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(edit_);
  layout->addWidget(next);
  connect(next, &QPushButton::clicked, this, [this] { emit find(edit_->text()); });
}

}  // namespace zv
