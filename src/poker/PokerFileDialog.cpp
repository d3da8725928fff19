/*
 * Asks the player for a poker game file to open or save, in a QFileDialog filtered to the save
 * format. It returns the chosen path, or an empty string when the dialog is cancelled or nothing
 * is selected.
 */
#include "PokerFileDialog.h"

#include "PokerSave.h"
#include "PokerWindow.h"

QString choosePokerFile(QWidget *parent, const QString &folder, QFileDialog::AcceptMode mode)
{
    const bool opening = mode == QFileDialog::AcceptOpen;
    QFileDialog dialog(parent, opening ? PokerWindow::tr("Open") : PokerWindow::tr("Save As"),
                       folder, QString::fromLatin1(PokerSave::FileFilter));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The extension's first character is skipped before the string is passed as the default
    // suffix.
    dialog.setDefaultSuffix(QString::fromLatin1(PokerSave::Extension + 1));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
