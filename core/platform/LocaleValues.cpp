#include "platform/LocaleValues.h"

#include <QString>
#include <array>
#include <utility>

#include "data/Windows1254.h"

namespace ms {
namespace {

bool IsPatternLetter(QChar c) {
    return c == u'd' || c == u'M' || c == u'y' || c == u'h' || c == u'H' || c == u'm' ||
           c == u's' || c == u'a' || c == u'A' || c == u'p' || c == u'P' || c == u't' || c == u'z';
}

// Splits a Qt pattern into runs of one pattern letter and literal pieces (quotes kept).
struct Piece {
    QString text;
    bool literal;
};

QList<Piece> Tokenise(const QString& p) {
    QList<Piece> out;
    qsizetype i = 0;
    while (i < p.size()) {
        const QChar c = p[i];
        if (c == u'\'') {
            qsizetype j = p.indexOf(u'\'', i + 1);
            if (j < 0) j = p.size() - 1;
            out.push_back({p.mid(i, j - i + 1), true});
            i = j + 1;
        } else if (IsPatternLetter(c)) {
            qsizetype j = i;
            while (j < p.size() && p[j] == c) ++j;
            if ((c == u'A' || c == u'a') && j < p.size() && (p[j] == u'P' || p[j] == u'p')) ++j;
            out.push_back({p.mid(i, j - i), false});
            i = j;
        } else {
            qsizetype j = i;
            while (j < p.size() && p[j] != u'\'' && !IsPatternLetter(p[j])) ++j;
            out.push_back({p.mid(i, j - i), true});
            i = j;
        }
    }
    return out;
}

// Literal text of a pattern, kept only where the code page can hold it.
QString KeepCp1254(const QString& s) {
    QString out;
    for (QChar c : s) {
        if (Cp1254FromUnicode(c.unicode()) != '?' || c == u'?') out.append(c);
    }
    return out;
}

std::string ShortDatePattern(const QLocale& locale) {
    QString out;
    for (const Piece& piece : Tokenise(locale.dateFormat(QLocale::ShortFormat))) {
        if (piece.literal) {
            out += KeepCp1254(piece.text);
        } else if (piece.text.startsWith(u'y')) {
            out += QStringLiteral("yyyy");  // two-digit years turn 2026 into 1926 on the way back
        } else {
            out += piece.text;
        }
    }
    return QStringToCp1254(out.trimmed());
}

// Builds the Windows time pattern from the short one: seconds added after the minutes with
// the same separator, Qt's AM/PM marker turned into "tt", a 24-hour "h" turned into "H".
void TimePattern(const QLocale& locale, std::string& pattern, std::string& separator) {
    const QList<Piece> pieces = Tokenise(locale.timeFormat(QLocale::ShortFormat));
    bool hasMarker = false;
    for (const Piece& p : pieces) {
        if (!p.literal && (p.text[0] == u'a' || p.text[0] == u'A')) hasMarker = true;
    }
    QString out;
    QString sep = QStringLiteral(":");
    QString lastLiteral;
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        const Piece& p = pieces[k];
        if (p.literal) {
            out += KeepCp1254(p.text);
            lastLiteral = p.text;
            continue;
        }
        const QChar c = p.text[0];
        if (c == u'h' || c == u'H') {
            out += QString(p.text.size(), hasMarker ? QChar(u'h') : QChar(u'H'));
        } else if (c == u'm') {
            if (!lastLiteral.isEmpty()) sep = KeepCp1254(lastLiteral);
            out += QStringLiteral("mm");
            const bool secondsFollow =
                k + 2 < pieces.size() && !pieces[k + 2].literal && pieces[k + 2].text[0] == u's';
            if (!secondsFollow) {
                out += sep + QStringLiteral("ss");
            }
        } else if (c == u's') {
            out += QStringLiteral("ss");
        } else if (c == u'a' || c == u'A') {
            out += QStringLiteral("tt");
        }
        // time zones ('t') and milliseconds ('z') have no place in the program's times
        lastLiteral.clear();
    }
    if (sep.isEmpty()) sep = QStringLiteral(":");
    pattern = QStringToCp1254(out.trimmed());
    separator = QStringToCp1254(sep);
}

std::string LanguageAbbrev(const QLocale& locale) {
    static const std::array<std::pair<QLocale::Language, const char*>, 20> kTable = {{
        {QLocale::Turkish, "TRK"},  {QLocale::German, "DEU"},      {QLocale::French, "FRA"},
        {QLocale::Dutch, "NLD"},    {QLocale::Arabic, "ARA"},      {QLocale::Japanese, "JPN"},
        {QLocale::Korean, "KOR"},   {QLocale::Finnish, "FIN"},     {QLocale::Spanish, "ESN"},
        {QLocale::Italian, "ITA"},  {QLocale::Russian, "RUS"},     {QLocale::Persian, "FAR"},
        {QLocale::Swedish, "SVE"},  {QLocale::Danish, "DAN"},      {QLocale::Polish, "PLK"},
        {QLocale::Greek, "ELL"},    {QLocale::Azerbaijani, "AZE"}, {QLocale::Bosnian, "BSB"},
        {QLocale::Albanian, "SQI"}, {QLocale::Chinese, "CHS"},
    }};
    const QLocale::Language lang = locale.language();
    if (lang == QLocale::English || lang == QLocale::C) {
        return locale.territory() == QLocale::UnitedKingdom ? "ENG" : "ENU";
    }
    for (const auto& [l, abbrev] : kTable) {
        if (l == lang) return abbrev;
    }
    return QLocale::languageToCode(lang, QLocale::ISO639Part2).toUpper().toStdString();
}

}  // namespace

LocaleValues LocaleValues::FromQLocale(const QLocale& locale) {
    LocaleValues v;
    v.shortDate = ShortDatePattern(locale);
    TimePattern(locale, v.timeFormat, v.timeSeparator);
    v.languageAbbrev = LanguageAbbrev(locale);
    for (int m = 0; m < 12; ++m) {
        v.names.months[m] = QStringToCp1254(locale.monthName(m + 1, QLocale::LongFormat));
        v.names.monthsShort[m] = QStringToCp1254(locale.monthName(m + 1, QLocale::ShortFormat));
    }
    for (int d = 0; d < 7; ++d) {
        const int qtDay = d == 0 ? 7 : d;  // Qt counts Monday 1 … Sunday 7
        v.names.days[d] = QStringToCp1254(locale.dayName(qtDay, QLocale::LongFormat));
        v.names.daysShort[d] = QStringToCp1254(locale.dayName(qtDay, QLocale::ShortFormat));
    }
    v.names.am = QStringToCp1254(locale.amText());
    v.names.pm = QStringToCp1254(locale.pmText());
    return v;
}

LocaleValues LocaleValues::System() { return FromQLocale(QLocale::system()); }

}  // namespace ms
