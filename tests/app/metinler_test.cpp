#include <gtest/gtest.h>

#include <QLocale>

#include "app/OrtakMetinler.h"
#include "data/Windows1254.h"

namespace ms {
namespace {

TEST(OrtakMetinler, TurkishAndOtherSystems) {
    const OrtakMetinler tr =
        OrtakMetinler::FromLocale(LocaleValues::FromQLocale(QLocale(QStringLiteral("tr_TR"))));
    EXPECT_EQ(tr.Surum, "2.8.7");
    EXPECT_EQ(tr.SurumTarihi, "14.04.2010");
    EXPECT_EQ(tr.DilKisaltmasi, "TRK");
    EXPECT_EQ(tr.Baslik(), ansi("    Tarih       İmsak Güneş Öğle    İkindi   Akşam Yatsı"));
    EXPECT_EQ(tr.BildirimAdlari[1], "Sabah");

    const OrtakMetinler de =
        OrtakMetinler::FromLocale(LocaleValues::FromQLocale(QLocale(QStringLiteral("de_DE"))));
    EXPECT_EQ(de.Baslik(), ansi("    Tarih       Imsak Günes Ögle    Ikindi   Aksam Yatsi"));
    // the names of notices keep their letters; the windows that show them decide
    EXPECT_EQ(de.BildirimAdlari[3], ansi("İkindi"));
}

}  // namespace
}  // namespace ms
