// The channel-link question: which side is copied onto the other. Only its
// "yes" button accepts; the two choices exclude each other.

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "dialogs/Msg_LinkCH_Dlg.h"
#include "model/ToolSettings.h"
#include "support/TestMain.h"

namespace {
// Returns null when the dialog has no button with that name.
QPushButton* Button(QWidget* dialog, const QString& name)
{
    return dialog->findChild<QPushButton*>(name);
}

// Runs the question modally; once it is up, act clicks its buttons.
int RunQuestion(Msg_LinkCH_Dlg& question, const std::function<void(QWidget*)>& act)
{
    // The zero-delay timer is queued before exec, so it fires inside the dialog's own event loop
    // once the dialog is up; if there is no active modal widget, nothing is clicked.
    QTimer::singleShot(0, &question, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal)
            act(modal);
    });
    // Returns the dialog's result, compared against QDialog::Accepted or QDialog::Rejected.
    return question.exec();
}

void Click(QWidget* dialog, const QString& name)
{
    // A missing button is ignored, not dereferenced.
    if (QPushButton* button = Button(dialog, name))
        button->click();
}
}

class TestLinkQuestion : public QObject {
    Q_OBJECT

private slots:
    // Restores the scale that scaledGeometry changes, so later tests build at scale 1.
    void cleanup() { ScaleFactor = 1.0f; }

    void acceptedUntouchedCopiesLeftToRight()
    {
        Msg_LinkCH_Dlg question;
        const int result = RunQuestion(question, [](QWidget* dialog) { Click(dialog, QStringLiteral("QB_next")); });
        QCOMPARE(result, int(QDialog::Accepted));
        // With no choice clicked, the direction is left to right.
        QCOMPARE(question.CopyDirection(), int(LinkCopyLeftToRight));
    }

    void choicesToggle_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("direction");
        QTest::newRow("right") << QStringList{"QRB_RightToLeft"} << int(LinkCopyRightToLeft);
        QTest::newRow("right, then left") << QStringList{"QRB_RightToLeft", "QRB_LeftToRight"}
                                          << int(LinkCopyLeftToRight);
        // Clicking the choice that is already selected keeps it; the two choices behave as an
        // exclusive pair.
        QTest::newRow("left again stays left") << QStringList{"QRB_LeftToRight"} << int(LinkCopyLeftToRight);
        QTest::newRow("right twice stays right") << QStringList{"QRB_RightToLeft", "QRB_RightToLeft"}
                                                 << int(LinkCopyRightToLeft);
    }

    void choicesToggle()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, direction);
        Msg_LinkCH_Dlg question;
        const int result = RunQuestion(question, [&clicks](QWidget* dialog) {
            for (const QString& name : clicks)
                Click(dialog, name);
            Click(dialog, QStringLiteral("QB_next"));
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(question.CopyDirection(), direction);
        // After exec the checked states of both choices mirror CopyDirection.
        QCOMPARE(Button(&question, QStringLiteral("QRB_LeftToRight"))->isChecked(),
                 direction == LinkCopyLeftToRight);
        QCOMPARE(Button(&question, QStringLiteral("QRB_RightToLeft"))->isChecked(),
                 direction == LinkCopyRightToLeft);
    }

    void skipAndCloseAreNotAccepted_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("skip") << QStringLiteral("QB_skip");
        QTest::newRow("close") << QStringLiteral("QB_CloseDlg");
    }

    void skipAndCloseAreNotAccepted()
    {
        QFETCH(QString, button);
        Msg_LinkCH_Dlg question;
        const int result = RunQuestion(question, [&button](QWidget* dialog) {
            // Right-to-left is chosen first, so the rejection also holds after a changed choice.
            Click(dialog, QStringLiteral("QRB_RightToLeft"));
            Click(dialog, button);
        });
        QCOMPARE(result, int(QDialog::Rejected));
    }

    // Every part of the form at 1.15 (held as 1.14999998), truncated: 80 becomes 91.
    void scaledGeometry()
    {
        ScaleFactor = 1.15f;
        Msg_LinkCH_Dlg question;
        struct Part {
            const char* name;
            QRect scaled;
        };
        const Part parts[] = {
            {"QB_next", QRect(202, 172, 91, 27)},
            {"QB_skip", QRect(80, 172, 91, 27)},
            {"QRB_RightToLeft", QRect(206, 91, 173, 35)},
            {"QRB_LeftToRight", QRect(11, 91, 173, 35)},
            {"QLabel_Msg_LR_Link", QRect(22, 22, 369, 57)},
            {"QWidget_Title_Label", QRect(12, 4, 114, 18)},
            {"QB_CloseDlg", QRect(371, 4, 18, 18)},
        };
        for (const Part& part : parts) {
            const QWidget* child = question.findChild<QWidget*>(QLatin1String(part.name));
            // The part's name is printed if it is missing.
            QVERIFY2(child, part.name);
            QCOMPARE(child->geometry(), part.scaled);
        }
        QCOMPARE(question.size(), QSize(390, 229));
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(question.minimumSize(), question.maximumSize());
    }
};

TAVRIK_TEST_MAIN(TestLinkQuestion)
#include "test_link_question.moc"
