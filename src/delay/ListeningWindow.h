#pragma once
// The speaker-position view as a window of its own. Deletes itself when closed.

#include <QWidget>

class DragDelayForm;

class ListeningWindow : public QWidget {
    Q_OBJECT
public:
    explicit ListeningWindow(QWidget* parent = nullptr);

    DragDelayForm* Form() const { return form_; }
    // The point from the delays the image holds, after a read, a recall,
    // a file load or a delay edit elsewhere.
    void Refresh();
    void ChangeLanguage();

private:
    DragDelayForm* form_ = nullptr;
};
