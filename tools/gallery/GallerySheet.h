#pragma once
// A page of the gallery: the window background of the skin with framed,
// captioned sections laid out in rows.

#include <QWidget>

class QGridLayout;
class QHBoxLayout;

class GallerySheet : public QWidget {
public:
    explicit GallerySheet(const QString& title);

    // A framed section at (row, column) of the sheet; its controls go into the returned row.
    QHBoxLayout* addSection(const QString& caption, int row, int column, int columnSpan = 1);

private:
    QGridLayout* grid_;
};

// A small caption under a control, in the skin's caption colour.
QWidget* Captioned(QWidget* control, const QString& caption);
