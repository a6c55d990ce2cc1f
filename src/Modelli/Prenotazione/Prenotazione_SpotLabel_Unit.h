#pragma once
// Short labels of beach spots as bookings show them: a spot id is looked up in the loaded
// topology and written from its code, its numbers, its price-list row ("@2") and the text of its
// kind. Each form is fixed: lists, cards, callouts and printouts depend on the exact text.
// An unknown spot gives empty texts and zero out values. Read-only on the topology; any thread.

#include <QHash>
#include <QString>
#include <cstdint>

#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class TCellaNelSettore;
class TPacchetto;
class TSettore;
class TSpiaggia;
class TTopologia;

// The loaded topology's spots by id, walked once: for a list of many spots, where each lookup
// alone walks the whole topology. Same texts as the functions below; valid while the topology is.
class TSpotLabel_Indice {
public:
    TSpotLabel_Indice();
    const TTopologia* Topologia() const { return FTopologia; }
    // As SpotId_ToLabelWithKind.
    QString ToLabelWithKind(const QString& a_spotId, TIconeArea_Insieme_Enum& a_insieme) const;
    // The id of the beach holding the spot; empty when unknown.
    QString ToSpiaggiaId(const QString& a_spotId) const;

private:
    struct TVoce {
        TSpiaggia* Spiaggia = nullptr;
        TSettore* Settore = nullptr;
        TCellaNelSettore* Cella = nullptr;
    };
    const TTopologia* FTopologia = nullptr;
    QHash<QString, TVoce> FVoci;
};

// The id of the beach holding the spot; empty when unknown.
QString SpotId_ToSpiaggiaId(const QString& a_spotId);
// The beach id, the icon set and its kind of the spot; false (empty, 0, not specified) when unknown.
bool SpotId_ResolveInfo(const QString& a_spotId, QString& a_spiaggiaId, TIconeArea_Insieme_Enum& a_insieme,
                        TIconeArea_Insieme_TipoEnum& a_tipo);
// Codice, else Numero above 0, else NumeroNelSettore above 0, else empty.
QString SpotId_ToNumberText(const QString& a_spotId);
// Codice, else Numero above 0, else the sector code and the number in the sector.
QString SpotId_ResolveDisplayText(const QString& a_spotId);
// In one look-up: SpotId_ResolveDisplayText, the spot's own icon set and its sector's; false
// (empty, 0, 0) when unknown.
bool SpotId_ResolveDisplayTextAndSets(const QString& a_spotId, QString& a_displayText, TIconeArea_Insieme_Enum& a_insieme,
                                      TIconeArea_Insieme_Enum& a_insiemeDelSettore);
// "Ombrellone A1": the kind text (when the spot has one), a blank, the code or display text.
QString SpotId_ResolveCode(const QString& a_spotId, TIconeArea_Insieme_Enum& a_insieme);
// "A1 @2 Ombrellone": the label with its row, then the kind text.
QString SpotId_ToLabelWithKind(const QString& a_spotId, TIconeArea_Insieme_Enum& a_insieme);
// "Ombrellone A1 @2": the kind text first; without a code the number, then the number in the sector.
QString SpotId_ToCodeAtLabel(const QString& a_spotId, int32_t& a_filaPerListino, TIconeArea_Insieme_Enum& a_insieme);
// "Ombre A1": the kind text cut to 5 characters, a blank, the code or display text.
QString SpotId_ToLabelKindShort(const QString& a_spotId, TIconeArea_Insieme_Enum& a_insieme);
// Cella_ToShortLabel of the spot; empty when unknown.
QString SpotId_ToShortLabel(const QString& a_spotId);
// "A1 @2": the code (else the display text) and the price-list row.
QString Cella_ToShortLabel(const TCellaNelSettore* a_cella);
// The project's package with that id; null for an empty id, no packages or an unknown id.
TPacchetto* Pacchetti_FindById(const QString& a_pacchettoId);
