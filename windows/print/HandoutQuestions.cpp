// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandoutQuestions.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace curves::print {

namespace {

// Both answer buttons have the accept role, so the choice is read from the button clicked, not
// from what exec() returns. Cancel, or closing the box, matches neither and gives nullopt.
std::optional<bool> askAnswers(QWidget *window, const QString &title)
{
    QMessageBox box(QMessageBox::Question, title,
                    QStringLiteral("С ответами к упражнениям или без них (лист для учеников)?"),
                    QMessageBox::NoButton, window);
    QPushButton *with = box.addButton(QStringLiteral("&С ответами"), QMessageBox::AcceptRole);
    QPushButton *without = box.addButton(QStringLiteral("&Без ответов"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    // Enter chooses the version with answers.
    box.setDefaultButton(with);
    box.exec();
    if (box.clickedButton() == with)
        return true;
    if (box.clickedButton() == without)
        return false;
    return std::nullopt;
}

std::optional<WorksheetChoice> askWorksheet(QWidget *window, const QString &curve)
{
    QDialog dialog(window);
    dialog.setWindowTitle(QStringLiteral("Лист задач"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Задачи без ответов, затем на отдельных "
                                                "страницах ответы для учителя."),
                                 &dialog));
    // Radio buttons with the same parent exclude each other, so with one checked from the start,
    // reading the other is enough to know the choice.
    auto *one = new QRadioButton(QStringLiteral("&Только «%1»").arg(curve), &dialog);
    auto *all = new QRadioButton(QStringLiteral("&Все четыре кривые"), &dialog);
    one->setChecked(true);
    layout->addWidget(one);
    layout->addWidget(all);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *print =
        buttons->addButton(QStringLiteral("&Печать…"), QDialogButtonBox::AcceptRole);
    QPushButton *save =
        buttons->addButton(QStringLiteral("&Сохранить как PDF…"), QDialogButtonBox::AcceptRole);
    // Assistive tools such as screen readers get this name, with the abbreviation in Cyrillic
    // letters, in place of the visible text.
    save->setAccessibleName(QStringLiteral("Сохранить как ПДФ…"));
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    QAbstractButton *chosen = nullptr;
    // The clicked signal passes the button itself, while accepted would not tell printing from
    // saving, as both have the accept role. The locals captured by reference stay valid because
    // the handler runs only while exec() below waits.
    QObject::connect(buttons, &QDialogButtonBox::clicked, &dialog, [&](QAbstractButton *button) {
        chosen = button;
        if (button == print || button == save)
            dialog.accept();
        else
            dialog.reject();
    });
    // Escape or the window's close button rejects the dialog without a click, leaving chosen null;
    // returning here keeps that from being read as a wish to save.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // For example, four curves with the save button gives {true, false}.
    return WorksheetChoice{all->isChecked(), chosen == print};
}

// A cancelled dialog returns an empty string, which saveAsPdf takes as the sign to stop. The
// dialog itself asks before an existing file is chosen.
QString askPdfFile(QWidget *window, const QString &proposed)
{
    // Qt's own dialog, which speaks Russian with Qt's translations whatever the desktop.
    return QFileDialog::getSaveFileName(window, QStringLiteral("Сохранить как PDF"), proposed,
                                        QStringLiteral("Документы PDF (*.pdf)"), nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

bool offerPdf(QWidget *window)
{
    // Only Yes counts as agreement; No and closing the box both give false.
    return QMessageBox::question(window, QStringLiteral("Печать"),
                                 QStringLiteral("Принтер не установлен. Сохранить документ "
                                                "как PDF, чтобы напечатать его на другом "
                                                "компьютере?")) == QMessageBox::Yes;
}

void preview(QWidget *window, QPrinter *printer, const std::function<void(QPrinter *)> &paint)
{
    QPrintPreviewDialog dialog(printer, window);
    dialog.setWindowTitle(QStringLiteral("Предварительный просмотр"));
    // Connected before exec(), since the first request to paint comes as the dialog is shown. More
    // follow when the page setup changes, so paint must be able to run repeatedly on the same
    // printer.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}

void tell(QWidget *window, const QString &message)
{
    QMessageBox::warning(window, QStringLiteral("Математическая справка"), message);
}

} // namespace

Questions windowQuestions()
{
    // The functions are matched to the fields of Questions by position, so this order must follow
    // the declaration there.
    return {askAnswers, askWorksheet, askPdfFile, offerPdf, preview, tell};
}

} // namespace curves::print
