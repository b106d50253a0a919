// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit6.h"

#include "RulesText.h"
#include "RunTimeFile.h"
#include "platform/accessibility/Accessibility.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

using namespace curves::platform;

// Far more than any rules text; a huge or binary file is cut here instead of stalling start-up.
constexpr qint64 kMaxRulesBytes = qint64{1024} * 1024;

// The text box makes each block (paragraph) of its document at a cost of its own (a million
// empty lines took seconds) and lays out a whole block at once, in a time that grows faster
// than the block's length (a 1 MiB word took seconds). So a line longer than this is shown
// as several, each ending at its last blank within the bound, or at the bound inside a
// word; and a text of more lines than blocks goes in with as many lines to a block as that
// takes (up to 256 for the largest text), joined by line separators, which the box shows and
// gives back as line breaks, within the same bound.
constexpr qsizetype kMaxBlock = 8192;
constexpr qsizetype kMaxBlocks = 4096;

// What ends a line in the box: a line break, and what the box itself takes for one.
bool endsLine(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
    case 0xfdd0: // the marks of a frame's beginning and end, which also end a block
    case 0xfdd1:
        return true;
    default:
        return false;
    }
}

// The box's text, built line by line into bounded blocks.
class Blocks {
public:
    // For the given text: as few lines to a block as keeps it to kMaxBlocks.
    explicit Blocks(const QString &text)
        : linesPerBlock_((std::count_if(text.cbegin(), text.cend(), endsLine) + kMaxBlocks) /
                         kMaxBlocks)
    {
        shown_.reserve(text.size() + text.size() / kMaxBlock + 1);
    }

    void addLine(QStringView line)
    {
        while (line.size() > kMaxBlock) {
            qsizetype cut = kMaxBlock;
            const qsizetype blank = line.first(kMaxBlock).lastIndexOf(u' ');
            if (blank > 0)
                cut = blank + 1;
            else if (line[cut].isLowSurrogate())
                --cut;
            add(line.first(cut));
            line = line.sliced(cut);
        }
        add(line);
    }

    QString shown() const { return shown_; }

private:
    void add(QStringView piece)
    {
        if (lines_ > 0) {
            const bool fits = lines_ < linesPerBlock_ &&
                              shown_.size() - blockStart_ + 1 + piece.size() <= kMaxBlock;
            shown_ += fits ? QChar(QChar::LineSeparator) : QChar(u'\n');
            if (!fits) {
                blockStart_ = shown_.size();
                lines_ = 0;
            }
        }
        ++lines_;
        shown_ += piece;
    }

    const qsizetype linesPerBlock_;
    QString shown_;
    qsizetype blockStart_ = 0;
    qsizetype lines_ = 0; // in the block being filled
};

QString inBoundedBlocks(const QString &text)
{
    Blocks blocks(text);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (endsLine(text[i])) {
            blocks.addLine(QStringView(text).sliced(start, i - start));
            start = i + 1;
        }
    }
    blocks.addLine(QStringView(text).sliced(start));
    return blocks.shown();
}

// As in the original multi-line box, Tab moves the focus on; Ctrl+Tab types a tab instead.
class TabTyping : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Tab || key->modifiers() != Qt::ControlModifier)
            return false;
        static_cast<QPlainTextEdit *>(watched)->insertPlainText(QStringLiteral("\t"));
        return true;
    }
};

} // namespace

TForm6::TForm6()
    : Form(QStringLiteral("Правила пользования"), clBtnHighlight, Opens::Normal, TitleBar::Default),
      Memo1(new QPlainTextEdit(QStringLiteral("Memo1"), client())),
      BitBtn1(addBitBtn1(client(), bkRetry, QStringLiteral("&Назад"), QRect(24, 264, 75, 25),
                         [this] { BitBtn1Click(); }))
{
    setGeometry(268, 125, 523, 345);

    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Правила пользования"));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word longer than the line breaks where the line ends instead of running out of sight.
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->installEventFilter(new TabTyping(Memo1));
    nameScrollBars(Memo1);
    place(Memo1, 8, 8, 481, 257);
}

void TForm6::FormCreate()
{
    resize(width(), 326);
    resize(556, height());
    const curves::FileBytes file = curves::readRunTimeFile(QStringLiteral("1.txt"), kMaxRulesBytes);
    rules_ = inBoundedBlocks(curves::decodeRulesText(file.bytes));
}

void TForm6::showEvent(QShowEvent *event)
{
    if (rules_) {
        Memo1->setPlainText(*rules_);
        rules_.reset();
    }
    Form::showEvent(event);
}

void TForm6::BitBtn1Click()
{
    close();
}
