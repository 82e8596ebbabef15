#pragma once
// The noise-gate switch of the processor, written to the system data at once.

#include <QDialog>
#include <memory>

namespace Ui {
class NoiseDialog;
}

class NoiseDialog : public QDialog {
    Q_OBJECT
public:
    explicit NoiseDialog(QWidget* parent = nullptr);
    ~NoiseDialog() override;

private slots:
    void on_QBtn_Noise_clicked();

private:
    std::unique_ptr<Ui::NoiseDialog> ui_;
};
