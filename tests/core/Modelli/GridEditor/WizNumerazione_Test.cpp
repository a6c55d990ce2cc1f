/*
 * Checks the numbering wizard's helper: its validation of the start number and the prefix, the
 * previews it draws, the directions it offers and the element rows it counts. PerNome turns a
 * direction's display text into its enum value, and Righe flattens a preview into one line, so the
 * preview test reads as names and grids. The element test feeds a counter list to the helper and
 * passes the resulting rows back to it with the chosen ids.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "Modelli/GridEditor/WizNumerazione_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Searches the values 2 to 12 for the one whose display text matches exactly, so the preview tests
// depend on the texts and not on the enum numbers.
TOrdinamentoElementiInGriglia PerNome(const QString& a_nome) {
    for (int v = 2; v <= 12; ++v)
        if (TOrdinamentoElementiInGrigliaHelper::ToDisplayText(TOrdinamentoElementiInGriglia(v)) == a_nome)
            return TOrdinamentoElementiInGriglia(v);
    // ADD_FAILURE records the failure without leaving the function; a fatal ASSERT macro would not
    // compile here, since the function returns a value.
    ADD_FAILURE() << "no direction " << a_nome.toStdString();
    return TOrdinamentoElementiInGriglia::NonSpecificato;
}

// Drops empty lines and collapses each run of blanks, so "R1   R2   R3\n" becomes "R1 R2 R3" and
// lines are joined by " / ". The exact spacing is therefore lost, and is checked apart on the raw
// text.
QString Righe(const QString& a_anteprima) {
    QStringList out;
    for (const QString& r : a_anteprima.split(u'\n', Qt::SkipEmptyParts)) out << r.simplified();
    return out.join(u" / "_s);
}

}  // namespace

TEST(WizNumerazione, StartAndPrefixChecks) {
    struct Caso {
        const char16_t* testo;
        bool ok;
        const char16_t* messaggio;
        int letto;
    };
    // Empty or blank text is accepted and stands for 1. The accepted range ends at 999999, and a
    // text that is no number, such as "3a", gets a different message from a number out of range.
    for (const Caso& c : {Caso{u"", true, u"", 1}, Caso{u"   ", true, u"", 1}, Caso{u"7", true, u"", 7},
                          Caso{u" 12 ", true, u"", 12}, Caso{u"99999", true, u"", 99999}, Caso{u"999999", true, u"", 999999},
                          Caso{u"0", false, u"\"Inizia da\" è un numero 1..n.", 1},
                          Caso{u"1000000", false, u"\"Inizia da\" è un numero 1..n.", 1000000},
                          Caso{u"-3", false, u"\"Inizia da\" è un numero 1..n.", 1},
                          Caso{u"3a", false, u"\"Inizia da\" non è valido. Digitare un numero 1..n.", 1}}) {
        QString m;
        EXPECT_EQ(TWizNumerazione_Helper::VerificaIniziaDa(QString::fromUtf16(c.testo), m), c.ok) << QString::fromUtf16(c.testo).toStdString();
        EXPECT_EQ(m, QString::fromUtf16(c.messaggio));
        // Reading does not depend on the check: the refused 1000000 still comes back as 1000000,
        // while "0", "-3" and "3a" come back as 1. A caller has to verify before it uses the
        // number.
        EXPECT_EQ(TWizNumerazione_Helper::LeggiIniziaDa(QString::fromUtf16(c.testo)), c.letto);
    }
    struct CasoP {
        const char16_t* testo;
        const char16_t* messaggio;
    };
    for (const CasoP& c : {CasoP{u"", u""}, CasoP{u"R", u""}, CasoP{u"R ", u""}, CasoP{u"A B", u""},
                           CasoP{u" R", u"Il prefisso non può iniziare con uno spazio."},
                           CasoP{u"1R", u"Il prefisso non può iniziare con un numero."}}) {
        QString m;
        const QString t = QString::fromUtf16(c.testo);
        // The verdict is derived from the message: a prefix is valid exactly when no message is
        // expected. A trailing or inner blank passes, a leading blank or digit does not.
        EXPECT_EQ(TWizNumerazione_Helper::VerificaPrefisso(t, m), QString::fromUtf16(c.messaggio).isEmpty()) << t.toStdString();
        EXPECT_EQ(m, QString::fromUtf16(c.messaggio));
    }
}

TEST(WizNumerazione, PreviewsOfTheDirections) {
    // The default locale is process-wide and is not restored at the end of the test.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(Righe(TWizNumerazione_Helper::Anteprima(PerNome(u"Per righe, senso orario"_s), u"R"_s, 1)), u"R1 R2 R3 / R4 R5 R6 / R7 R8 R9"_s);
    // Letters run from C down to A across a line, and the start number 3 moves only the row part:
    // 3, 4, 5.
    EXPECT_EQ(Righe(TWizNumerazione_Helper::Anteprima(PerNome(u"Colonne Z..A, Righe 1..9"_s), u"F"_s, 3)),
              u"FC3 FB3 FA3 / FC4 FB4 FA4 / FC5 FB5 FA5"_s);
    // Counting starts at the bottom left with 10, climbs to 12, then goes on with 13 at the foot
    // of the next column. The empty prefix leaves bare numbers.
    EXPECT_EQ(Righe(TWizNumerazione_Helper::Anteprima(PerNome(u"Per colonne inverso, senso orario"_s), QString(), 10)),
              u"12 15 18 / 11 14 17 / 10 13 16"_s);
    // Three blanks between the positions, a line feed after each line; a trailing blank kept.
    const QString a = TWizNumerazione_Helper::Anteprima(PerNome(u"Per righe, senso orario"_s), u"R "_s, 1);
    EXPECT_TRUE(a.startsWith(u"R 1   R 2   R 3\n"_s)) << a.toStdString();
    EXPECT_EQ(a.count(u'\n'), 3);
}

TEST(WizNumerazione, DirectionsOfferedAndTheirItems) {
    const auto dirs = TWizNumerazione_Helper::DirezioniOfferte();
    QList<int> v;
    for (auto d : dirs) v << int(d);
    // The order counts too: 2 and 3 come after 5 to 12, and 4 is not offered at all.
    EXPECT_EQ(v, (QList<int>{5, 6, 7, 8, 9, 10, 11, 12, 2, 3}));
    const auto items = TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModel_Factory::CreateItemsVM(dirs);
    // Fatal, because the lines below index the array up to 9.
    ASSERT_EQ(items->FRowsArray.size(), 10u);
    EXPECT_EQ(items->FRowsArray[1]->FViewModelId, items->FRowsArray[0]->FViewModelId + 1);
    EXPECT_EQ(items->FRowsArray[0]->FText,
              TOrdinamentoElementiInGrigliaHelper::ToMultilineExampleText(TOrdinamentoElementiInGriglia(5)));
    // The last row carries the last direction of the input list, so the lookup by id is checked at
    // the far end; an unknown id gives null.
    EXPECT_EQ(items->ViewModelId_to_ViewModel(items->FRowsArray[9]->FViewModelId)->FEnumValue, TOrdinamentoElementiInGriglia(3));
    EXPECT_EQ(items->ViewModelId_to_ViewModel(-1), nullptr);
}

TEST(WizNumerazione, ElementRowsLeaveOutWalkwaysAndCountTheChoice) {
    TTopologia_ContaElementiNellaSpiaggia_PerIcona_List conta;
    for (int i = 0; i < 4; ++i) conta.Add(11);
    for (int i = 0; i < 6; ++i) conta.Add(12);
    for (int i = 0; i < 3; ++i) conta.Add(651);
    const auto righe = TWizNumerazione_Helper::RigheElementi(&conta);
    // One header plus one row each for 11 and 12; the three elements added as 651 get no row. The
    // header's total is 4 + 6 = 10.
    ASSERT_EQ(righe.size(), 3);
    EXPECT_TRUE(righe[0].Header);
    EXPECT_TRUE(righe[0].Testo.endsWith(u" (10)"_s)) << righe[0].Testo.toStdString();
    QList<int32_t> ids;
    // Only the rows that are not headers supply ids, as a selection is made of element rows.
    for (const auto& r : righe)
        if (!r.Header) ids << r.ContaVMId;
    EXPECT_EQ(TWizNumerazione_Helper::NumeroDiSelezionati(righe, ids), 10);
    EXPECT_EQ(TWizNumerazione_Helper::InsiemiSelezionati(righe, ids).size(), 2);
    EXPECT_EQ(TWizNumerazione_Helper::NumeroDiSelezionati(righe, {}), 0);

    TTopologia_ContaElementiNellaSpiaggia_PerIcona_List soloPasserelle;
    soloPasserelle.Add(651);
    // With nothing left to list there is no header either: the result is empty.
    EXPECT_TRUE(TWizNumerazione_Helper::RigheElementi(&soloPasserelle).isEmpty());
}
