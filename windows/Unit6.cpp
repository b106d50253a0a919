#include "Unit6.h"

#include "RunTimeFile.h"
#include "platform/Accessibility.h"

#include <QStringDecoder>

namespace {

using namespace curves::platform;

// Far more than any rules text; a huge or binary file is cut here instead of stalling start-up.
constexpr qint64 maxRulesBytes = 1024 * 1024;

// The locale's encoding (UTF-8); a file written on a Russian Windows machine is Windows-1251,
// so bytes that are not valid UTF-8 are read as that rather than as replacement characters.
QString decodeRulesText(const QByteArray &bytes)
{
    QStringDecoder system(QStringConverter::System);
    // Stateful: a sequence cut by the size cap at the very end is not counted as an error.
    QString text = system.decode(bytes);
    if (!system.hasError())
        return text;
    QStringDecoder windows1251("windows-1251");
    return windows1251.decode(bytes);
}

// Lines end at CR, LF or CR LF; the text ends at a NUL, as 8-bit text does, and a final line
// break ends the last line rather than starting an empty one.
QString linesOf(QString text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

TForm6::TForm6()
    : Form(QStringLiteral("Правила пользования"), clBtnHighlight, Opens::Normal, TitleBar::Default),
      Memo1(new QPlainTextEdit(QStringLiteral("Memo1"), client())),
      BitBtn1(addBitBtn1(this, client(), bkRetry, QStringLiteral("&Назад"), QRect(24, 264, 75, 25),
                         [this] { BitBtn1Click(); }))
{
    setGeometry(268, 125, 523, 345);

    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Правила пользования"));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nameScrollBars(Memo1);
    place(Memo1, 8, 8, 481, 257);
}

void TForm6::FormCreate()
{
    resize(width(), 326);
    resize(556, height());
    const curves::FileBytes file = curves::readRunTimeFile(QStringLiteral("1.txt"), maxRulesBytes);
    Memo1->setPlainText(linesOf(decodeRulesText(file.bytes)));
}

void TForm6::BitBtn1Click()
{
    close();
}
