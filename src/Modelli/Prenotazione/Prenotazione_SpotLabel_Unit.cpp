/*
 * Turns spot ids into the label texts, beach ids and icon-set values that bookings show. The
 * SpotId_ functions look the id up once through Trova, clear any out parameters before that, and
 * build their text from a few shared helpers, so the same spot reads alike wherever a helper is
 * reused. TSpotLabel_Indice answers from a hash filled in its constructor, so a long list costs
 * one walk of the topology instead of one per id. Both paths hold plain pointers into the topology
 * and own nothing.
 */
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"

#include <vector>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Tests true on Cella alone; that is enough because Trova hands back an all-null value unless
// beach and sector are set too.
struct TSpotTrovato {
    TSpiaggia* Spiaggia = nullptr;
    TSettore* Settore = nullptr;
    TCellaNelSettore* Cella = nullptr;
    explicit operator bool() const { return Cella != nullptr; }
};

TSpotTrovato Trova(const QString& a_spotId) {
    TSpotTrovato t;
    const TTopologia* topologia = Prenotazione_DatiDelProgetto::Topologia();
    // TrovaCella fills the three pointers through its arguments. A failed or partial result is
    // replaced by a fresh value, so a caller that has tested the result can use Spiaggia and
    // Settore without further null checks.
    if (!topologia || !topologia->TrovaCella(a_spotId, t.Spiaggia, t.Settore, t.Cella) || !t.Spiaggia || !t.Settore)
        return {};
    return t;
}

// The kind text counts only for a spot with an icon set of its own.
QString KindText(const TCellaNelSettore* a_cella) {
    // The empty text also tells the label functions to leave out the blank that would separate
    // kind and label.
    if (a_cella->TipoCella == 0) return {};
    return TIconeAreaHelper::Insieme_to_TipoDisplayText(a_cella->TipoCella);
}

// With Codice "A1" and Numero 7 the text is "A1"; without a code it is "7"; with Numero 0 as well,
// the cell composes it from beach and sector, which is why the whole look-up result is passed.
QString DisplayText(const TSpotTrovato& a_t) {
    if (!a_t.Cella->Codice.isEmpty()) return a_t.Cella->Codice;
    if (a_t.Cella->Numero > 0) return QString::number(a_t.Cella->Numero);
    return a_t.Cella->GetDisplayText_CodiceSettore_e_NumeroNelSettore(a_t.Spiaggia, a_t.Settore);
}

QString CodeOrDisplayText(const TSpotTrovato& a_t) {
    return a_t.Cella->Codice.isEmpty() ? DisplayText(a_t) : a_t.Cella->Codice;
}

// " @2": the price-list row. A beach has few rows and many spots on each: the texts of the
// usual rows are made once per thread and shared.
QString AtRow(int32_t a_fila) {
    constexpr int32_t kFileComuni = 256;
    // Keeps the table index within 0..255. Rows outside are formatted on each call: -1 gives "
    // @-1" and 256 gives " @256".
    if (a_fila < 0 || a_fila >= kFileComuni) return u" @"_s + QString::number(a_fila);
    thread_local std::vector<QString> fatti = std::vector<QString>(size_t(kFileComuni));
    QString& t = fatti[size_t(a_fila)];
    // A null string marks a row not made yet; a finished text is never null. The return is by
    // value, so a caller appending to its copy leaves the table's text unchanged.
    if (t.isNull()) t = u" @"_s + QString::number(a_fila);
    return t;
}

// The spot's short label: its code (else its display text) and its price-list row.
QString ShortLabel(const TSpotTrovato& a_t) { return CodeOrDisplayText(a_t) + AtRow(a_t.Cella->FilaPerListino); }

}  // namespace

// With no topology or no beaches the hash stays empty and every id counts as unknown.
TSpotLabel_Indice::TSpotLabel_Indice() : FTopologia(Prenotazione_DatiDelProgetto::Topologia()) {
    if (!FTopologia || !FTopologia->Spiagge()) return;
    // In the topology's own search order; the first spot of an id wins, as there.
    for (const auto& spiaggia : FTopologia->Spiagge()->List())
        for (const auto& settore : spiaggia->Settori()->ReadOnlyList())
            for (const auto& cella : settore->Celle()->List())
                if (!FVoci.contains(cella->CellaId)) FVoci.insert(cella->CellaId, {spiaggia.get(), settore.get(), cella.get()});
}

QString TSpotLabel_Indice::ToLabelWithKind(const QString& a_spotId, TIconeArea_Insieme_Enum& a_insieme) const {
    a_insieme = 0;
    const auto it = FVoci.constFind(a_spotId);
    if (it == FVoci.constEnd()) return {};
    // Repacked so that the free functions' helpers serve here too and both paths give the same
    // text.
    const TSpotTrovato t{it->Spiaggia, it->Settore, it->Cella};
    a_insieme = t.Cella->TipoCella;
    const QString label = ShortLabel(t);
    const QString kind = KindText(t.Cella);
    return kind.isEmpty() ? label : label + QLatin1Char(' ') + kind;
}

QString TSpotLabel_Indice::ToSpiaggiaId(const QString& a_spotId) const {
    const auto it = FVoci.constFind(a_spotId);
    return it == FVoci.constEnd() ? QString() : it->Spiaggia->Id;
}

QString SpotId_ToSpiaggiaId(const QString& a_spotId) {
    const TSpotTrovato t = Trova(a_spotId);
    return t ? t.Spiaggia->Id : QString();
}

bool SpotId_ResolveInfo(const QString& a_spotId, QString& a_spiaggiaId, TIconeArea_Insieme_Enum& a_insieme,
                        TIconeArea_Insieme_TipoEnum& a_tipo) {
    // Cleared before the look-up, so a_spotId must not refer to the same string as a_spiaggiaId.
    a_spiaggiaId.clear();
    a_insieme = 0;
    a_tipo = TIconeArea_Insieme_TipoEnum::iait_NonSpecificato;
    const TSpotTrovato t = Trova(a_spotId);
    if (!t) return false;
    a_spiaggiaId = t.Spiaggia->Id;
    a_insieme = t.Cella->TipoCella;
    a_tipo = TIconeAreaHelper::Insieme_to_Tipo(a_insieme);
    return true;
}

QString SpotId_ToNumberText(const QString& a_spotId) {
    const TSpotTrovato t = Trova(a_spotId);
    if (!t) return {};
    return t.Cella->Get_Code_or_Number_or_SectorNumber_asString();
}

QString SpotId_ResolveDisplayText(const QString& a_spotId) {
    const TSpotTrovato t = Trova(a_spotId);
    return t ? DisplayText(t) : QString();
}

bool SpotId_ResolveDisplayTextAndSets(const QString& a_spotId, QString& a_displayText, TIconeArea_Insieme_Enum& a_insieme,
                                      TIconeArea_Insieme_Enum& a_insiemeDelSettore) {
    a_displayText.clear();
    a_insieme = 0;
    a_insiemeDelSettore = 0;
    const TSpotTrovato t = Trova(a_spotId);
    if (!t) return false;
    a_displayText = DisplayText(t);
    a_insieme = t.Cella->TipoCella;
    // The sector's set goes out separately and never stands in for a spot's own set of 0; that
    // choice is left to the caller.
    a_insiemeDelSettore = t.Settore->TipoCella;
    return true;
}

QString SpotId_ResolveCode(const QString& a_spotId, TIconeArea_Insieme_Enum& a_insieme) {
    a_insieme = 0;
    const TSpotTrovato t = Trova(a_spotId);
    if (!t) return {};
    a_insieme = t.Cella->TipoCella;
    const QString text = CodeOrDisplayText(t);
    const QString kind = KindText(t.Cella);
    return kind.isEmpty() ? text : kind + QLatin1Char(' ') + text;
}

QString SpotId_ToLabelWithKind(const QString& a_spotId, TIconeArea_Insieme_Enum& a_insieme) {
    a_insieme = 0;
    const TSpotTrovato t = Trova(a_spotId);
    if (!t) return {};
    a_insieme = t.Cella->TipoCella;
    const QString label = ShortLabel(t);
    const QString kind = KindText(t.Cella);
    return kind.isEmpty() ? label : label + QLatin1Char(' ') + kind;
}

QString SpotId_ToCodeAtLabel(const QString& a_spotId, int32_t& a_filaPerListino, TIconeArea_Insieme_Enum& a_insieme) {
    a_filaPerListino = 0;
    a_insieme = 0;
    const TSpotTrovato t = Trova(a_spotId);
    if (!t) return {};
    const TCellaNelSettore* c = t.Cella;
    a_filaPerListino = c->FilaPerListino;
    a_insieme = c->TipoCella;
    QString label;
    // Unlike DisplayText, this tries NumeroNelSettore before the composed text. With no code,
    // Numero 0, NumeroNelSettore 4, row 2 and kind "Ombrellone" the result is "Ombrellone 4 @2".
    if (!c->Codice.isEmpty())
        label = c->Codice;
    else if (c->Numero > 0)
        label = QString::number(c->Numero);
    else if (c->NumeroNelSettore > 0)
        label = QString::number(c->NumeroNelSettore);
    else
        label = DisplayText(t);
    label += AtRow(a_filaPerListino);
    const QString kind = KindText(c);
    return kind.isEmpty() ? label : kind + QLatin1Char(' ') + label;
}

QString SpotId_ToLabelKindShort(const QString& a_spotId, TIconeArea_Insieme_Enum& a_insieme) {
    a_insieme = 0;
    const TSpotTrovato t = Trova(a_spotId);
    if (!t) return {};
    a_insieme = t.Cella->TipoCella;
    const QString text = CodeOrDisplayText(t);
    const QString kind = KindText(t.Cella);
    // left(5) returns the whole text when it is shorter, so short kinds stay complete.
    return kind.isEmpty() ? text : kind.left(5) + QLatin1Char(' ') + text;
}

QString SpotId_ToShortLabel(const QString& a_spotId) {
    // Cella_ToShortLabel from the one look-up: the spot found is the one its id finds again.
    const TSpotTrovato t = Trova(a_spotId);
    return t ? ShortLabel(t) : QString();
}

QString Cella_ToShortLabel(const TCellaNelSettore* a_cella) {
    if (!a_cella) return {};
    // Only a cell without a code needs the look-up, because its text may depend on beach and
    // sector. If its id is not found the text is empty and just the row remains, such as " @2".
    const QString text = a_cella->Codice.isEmpty() ? SpotId_ResolveDisplayText(a_cella->CellaId) : a_cella->Codice;
    return text + AtRow(a_cella->FilaPerListino);
}

TPacchetto* Pacchetti_FindById(const QString& a_pacchettoId) {
    if (a_pacchettoId.isEmpty()) return nullptr;
    const TElencoDi_Pacchetto* pacchetti = Prenotazione_DatiDelProgetto::Pacchetti();
    return pacchetti ? pacchetti->Find(a_pacchettoId) : nullptr;
}
