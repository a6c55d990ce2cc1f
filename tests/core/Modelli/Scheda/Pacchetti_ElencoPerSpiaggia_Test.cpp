/*
 * Checks how a flat list of package rows is regrouped under beach headers. The test fills a beach
 * list and a vector that owns the rows, passes Componi plain pointers to them, and turns the
 * returned entries into strings, so one list comparison covers header wording, grouping and order
 * together.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Modelli/Scheda/Pacchetti_ElencoPerSpiaggia_Unit.h"
#include "Modelli/Scheda/Pacchetti_ViewModel_Factory_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace Pacchetti_ElencoPerSpiaggia_Test_detail {

std::unique_ptr<TSpiaggia> Spiaggia(const QString& a_id, const QString& a_nome, const QString& a_codice, int32_t a_pos) {
    auto s = std::make_unique<TSpiaggia>();
    s->Id = a_id;
    s->Nome = a_nome;
    s->Codice = a_codice;
    s->PosizioneOrdinale = a_pos;
    return s;
}

std::unique_ptr<TPacchetto_ViewModel> Riga(const QString& a_nome, const QString& a_spiaggiaId) {
    auto r = std::make_unique<TPacchetto_ViewModel>();
    r->SetText(a_nome);
    r->FSpiaggiaId = a_spiaggiaId;
    return r;
}

// Headers as "# text", rows by their text.
QStringList Testo(const QList<TPacchetti_ElencoPerSpiaggia_Voce>& a_voci) {
    QStringList out;
    // Riga is read only for entries that are not headers.
    for (const TPacchetti_ElencoPerSpiaggia_Voce& v : a_voci) out << (v.Intestazione ? u"# "_s + v.Testo : v.Riga->Text());
    return out;
}

TEST(PacchettiElencoPerSpiaggia, OneHeaderPerBeachInItsOrderThenThePackagesOfNoBeach) {
    TElencoDi_Spiaggia spiagge;
    // Positions go in as 2, 1, 3 while the headers are expected as 1, 2, 3, so the order follows
    // PosizioneOrdinale and not insertion.
    ASSERT_TRUE(spiagge.Add(Spiaggia(u"{S2}"_s, u"Levante"_s, u"L"_s, 2)));
    // With no name, the header falls back to the code, here "P".
    ASSERT_TRUE(spiagge.Add(Spiaggia(u"{S1}"_s, QString(), u"P"_s, 1)));
    ASSERT_TRUE(spiagge.Add(Spiaggia(u"{S3}"_s, u"Scogli"_s, u"S"_s, 3)));
    std::vector<std::unique_ptr<TListView_Row_ViewModel_Base>> righe;
    righe.push_back(Riga(u"Giornaliero"_s, u"{S2}"_s));
    righe.push_back(Riga(u"Libero"_s, QString()));
    righe.push_back(Riga(u"Settimanale"_s, u"{S2}"_s));
    righe.push_back(Riga(u"Ponente"_s, u"{S1}"_s));
    // No beach has the id {S9}, so this row joins the one with an empty id under "Non associati".
    righe.push_back(Riga(u"Spiaggia tolta"_s, u"{S9}"_s));
    // A row of the base type carries no beach id; it must still be listed, among the unassociated
    // ones.
    auto base = std::make_unique<TListView_Row_ViewModel_Base>();
    base->SetText(u"Riga"_s);
    righe.push_back(std::move(base));
    QList<TListView_Row_ViewModel_Base*> array;
    for (const auto& r : righe) array << r.get();
    // The null entry must be skipped: six rows are expected back from seven pointers.
    array << nullptr;

    EXPECT_EQ(Testo(TPacchetti_ElencoPerSpiaggia::Componi(&spiagge, array)),
              (QStringList{u"# Pacchetti per la spiaggia \"P\""_s, u"Ponente"_s,
                           u"# Pacchetti per la spiaggia \"Levante\""_s, u"Giornaliero"_s, u"Settimanale"_s,
                           u"# Nessun pacchetto per la spiaggia \"Scogli\"."_s, u"# Non associati"_s, u"Libero"_s,
                           u"Spiaggia tolta"_s, u"Riga"_s}));

    // An empty list still shows every beach's header; no "Non associati" without such rows.
    EXPECT_EQ(Testo(TPacchetti_ElencoPerSpiaggia::Componi(&spiagge, {})),
              (QStringList{u"# Nessun pacchetto per la spiaggia \"P\"."_s,
                           u"# Nessun pacchetto per la spiaggia \"Levante\"."_s,
                           u"# Nessun pacchetto per la spiaggia \"Scogli\"."_s}));
    // Without a beach list there are no beach headers at all. Index 1 is "Libero", so the push
    // order above matters here.
    EXPECT_EQ(Testo(TPacchetti_ElencoPerSpiaggia::Componi(nullptr, {array[1]})),
              (QStringList{u"# Non associati"_s, u"Libero"_s}));
}

}  // namespace Pacchetti_ElencoPerSpiaggia_Test_detail
