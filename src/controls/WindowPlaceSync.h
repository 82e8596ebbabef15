#pragma once
// Where the program holds a window to be can differ from where the window
// system has put it: a window system may place a window itself and not say
// so. Every press that comes through the window system tells the truth (the
// pointer's place on the screen less its place in the window); a press that
// finds the two apart first moves the window to where it is, so that a drag
// and the pop-ups that the press opens start from the window as it shows.

#include <QObject>

class WindowPlaceSync : public QObject {
public:
    // Once for the application; further calls do nothing.
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
