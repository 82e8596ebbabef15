// Tavrik: the tuning tool of the six-output car sound processor.

#include "mainwindow/Ormix.h"
#include "mainwindow/StartUp.h"
#include "model/Defaults.h"

#include <QApplication>

int main(int argc, char** argv)
{
    InitDefaultData();
    PrepareProcess();
    QApplication app(argc, argv);
    SetUpApplication();
    Ormix* window = OpenMainWindow();
    const int code = app.exec();
    delete window;
    return code;
}
