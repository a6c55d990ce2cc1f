// The main window's side menu rows: each command under its group's heading, a heading only above
// rows of its own, the commands of no table row under "Altro", and only commands with a screen.
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "UI/Main/Main_MenuLaterale_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_MenuLaterale_Test_detail {

// The heading a command's row lies under; empty when the menu has no row for it.
QString TitoloDi(const QList<TMain_MenuLaterale_Voce>& a_voci, int32_t a_id) {
    QString titolo;
    for (const TMain_MenuLaterale_Voce& v : a_voci) {
        if (v.Id == 0) titolo = v.Testo;
        if (v.Id == a_id) return titolo;
    }
    return QString();
}

TEST(MainSideMenu, EachCommandLiesUnderItsGroupsHeading) {
    // The commands that run nothing have no screen.
    const QSet<int32_t> senza{3, 6, 67, 77, 653320, 653321, 51};
    TMain_MenuLaterale_Ambiente amb;
    amb.Disponibile = [&](int32_t a_id) { return !senza.contains(a_id); };
    const QList<TMain_MenuLaterale_Voce> voci = TMain_MenuLaterale::Voci(amb);
    QStringList titoli;
    for (const TMain_MenuLaterale_Voce& v : voci)
        if (v.Id == 0) titoli << v.Testo;
    EXPECT_EQ(titoli, (QStringList{u"Attività"_s, u"Amministrazione"_s, u"Impostazioni"_s, u"Listino"_s,
                                   u"Configurazione"_s, u"Altro"_s}));
    struct TCaso {
        int32_t Id;
        QString Titolo;
    };
    const TCaso casi[] = {
        {4, u"Attività"_s},        {13, u"Amministrazione"_s}, {64, u"Impostazioni"_s},
        {41, u"Listino"_s},        {43, u"Listino"_s},         {44, u"Listino"_s},
        {52, u"Configurazione"_s}, {991, u"Configurazione"_s}, {66, u"Altro"_s},
        {54444, u"Altro"_s},       {65, u"Altro"_s},           {3, QString()},
        {77, QString()},
    };
    for (const TCaso& c : casi) EXPECT_EQ(TitoloDi(voci, c.Id), c.Titolo) << "command " << c.Id;
    // A row's caption is the table's, with its set-up step.
    for (const TMain_MenuLaterale_Voce& v : voci)
        if (v.Id == 32) EXPECT_EQ(v.Testo, u"2. Modifica spiaggia"_s);
}

TEST(MainSideMenu, AHeadingShowsOnlyAboveRowsOfItsOwn) {
    TMain_MenuLaterale_Ambiente amb;
    amb.Disponibile = [](int32_t a_id) { return a_id == 66 || a_id == 4; };
    const QList<TMain_MenuLaterale_Voce> voci = TMain_MenuLaterale::Voci(amb);
    QList<int32_t> ids;
    QStringList testi;
    for (const TMain_MenuLaterale_Voce& v : voci) {
        ids << v.Id;
        testi << v.Testo;
    }
    EXPECT_EQ(ids, (QList<int32_t>{0, 4, 0, 66}));
    EXPECT_EQ(testi, (QStringList{u"Attività"_s, u"Controlla scheda"_s, u"Altro"_s, u"Calvexa TV"_s}));
    amb.Disponibile = [](int32_t) { return false; };
    EXPECT_TRUE(TMain_MenuLaterale::Voci(amb).isEmpty());
}

}  // namespace Main_MenuLaterale_Test_detail
