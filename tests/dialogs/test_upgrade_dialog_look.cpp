// The upgrade dialog's light text is for its own labels: the toolkit's file
// dialog that its browse button opens inside it keeps its readable labels.

#include "support/TestMain.h"

#include "dialogs/UpgradeDlg.h"
#include "model/GlobalConfig.h"
#include "skin/Skin.h"

#include <QFileDialog>
#include <QLabel>

namespace {
const QColor DialogText(QStringLiteral("#fefefe"));

QColor TextColour(QLabel* label)
{
    label->ensurePolished();
    return label->palette().color(QPalette::WindowText);
}
}

class TestUpgradeDialogLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadSkin(SkinID); }

    void fileDialogLabelsKeepTheirColour()
    {
        UpgradeDlg dialog;
        auto* browse = new QFileDialog(&dialog);
        browse->setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        browse->show();

        QCOMPARE(TextColour(dialog.findChild<QLabel*>(QStringLiteral("Qlabel_UpgradeTie"))), DialogText);
        const QList<QLabel*> labels = browse->findChildren<QLabel*>();
        QVERIFY(!labels.isEmpty());
        for (QLabel* label : labels)
            QVERIFY2(TextColour(label) != DialogText, qPrintable(label->objectName()));
    }
};

TAVRIK_TEST_MAIN(TestUpgradeDialogLook)
#include "test_upgrade_dialog_look.moc"
