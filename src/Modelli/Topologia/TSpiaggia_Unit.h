#pragma once
// One beach of the topology: identity and order, drawing area with background colour and
// image, grid size for the layout editor, and its sectors of spots; spots in defined orders,
// counts by icon set and kind, and the background image loaded and released on demand.

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Modelli/Topologia/TSettore_Unit.h"

class QImage;
class IModelBitmapHelper;
class TElencoDiIdStringa;
class TTopologia_ContaElementiNellaSpiaggia_PerIcona_List;

// How a beach's background image is laid out: an integer (0 to 3) interpreted by the drawing.
using TSpiaggia_BackgroundImage_Mode_Enum = int32_t;

class TSpiaggia {
public:
    TSpiaggia();
    ~TSpiaggia();
    TSpiaggia(const TSpiaggia&) = delete;
    TSpiaggia& operator=(const TSpiaggia&) = delete;

    std::unique_ptr<TSpiaggia> DeepClone() const;
    // Every field, the background picture (or none) and a deep clone of the sectors.
    void DeepCopy(const TSpiaggia* ASource);

    // "spi_<id>.png" in the user's beach pictures; raises for an empty id or name.
    static QString GeneraNomeImmaginePerCartellaDocumenti(const QString& a_spiaggiaId);
    // Text 661 ("Spiaggia").
    static QString GetNomeModello();
    // "Codice | Nome" when both are set, else the one that is set.
    QString GetCodiceENome() const;
    QString GetNome_o_Codice() const;

    // The background picture: the one held, or the one loaded now from its file; null when
    // there is none. Decoded here: only the drawing should ask for it.
    const QImage* SfondoBitmap() const;
    void SetBackgroundBitmapAsBytes(const QByteArray& a_bytes);
    // The held picture as encoded bytes (as read, or PNG); empty when none.
    QByteArray GetBackgroundBitmapAsBytes() const;
    bool ImmagineDiSfondo_BitmapEsiste() const;
    void ImmagineDiSfondo_Dealloca();
    // A copy of the bitmap; null releases.
    void ImmagineDiSfondo_CopiaDa(const QImage* a_bitmap);
    // Loads the picture from its file (macros resolved); false for no path, no file or a failure.
    bool ImmagineDiSfondo_Carica();
    void CaricaBitmap();
    // Releases a picture that its stored path (taken as it is) can load again.
    bool DeallocaBitmapNonNecessarie();

    // Columns and rows of a beach of the second editor; 0, 0 and false for the first editor.
    bool DeterminaColonneXRighe(int32_t& a_colonne, int32_t& a_righe) const;
    // Largest Colonna and RigaFisica over every spot; false when there is none.
    bool DeterminaColonneXRighe_Versione2(int32_t& a_colonne, int32_t& a_righe) const;
    TContaCelle_Risultato ContaCelle() const;
    int32_t NumeroTotaleDiCelleVisibili() const;
    // One Add per spot (visible or not) of its own icon set; owned by the caller.
    std::unique_ptr<TTopologia_ContaElementiNellaSpiaggia_PerIcona_List> ContaElementi() const;
    // Spots whose own icon set is of that kind.
    int32_t GetSpotCount_byEntity(int32_t AEntity) const;

    TSettore* TrovaSettore_perSettoreCodice(const QString& a_settoreCodice) const;
    bool TrovaCella_perId(const QString& a_cellaId, TSettore*& a_settore, TCellaNelSettore*& a_cella) const;
    TCellaNelSettore* TrovaCella_perId(const QString& a_cellaId) const;
    TCellaNelSettore* TrovaCella_perCodice(const QString& a_codice) const;
    TCellaNelSettore* TrovaCella_perRigaColonna(const QString& a_settoreCodice, int32_t a_rigaBase1,
                                                int32_t a_colonnaBase1) const;
    TCellaNelSettore* TrovaCella_perPosizione(bool AAumentaDimensioneCella, const QPointF& a_point,
                                              bool a_includiCelleNonVisibili, bool a_aggiungiMargini) const;

    TElencoDi_CellaNelSettore_CalcolaDimensioni_Result CalcolaDimensioneNellaCanvas() const;
    // The size of the drawing area from the stored size and the spots' box.
    QSizeF CalcolaDimensioneSpiaggiaMinima() const;

    // Spots whose stored FilaPerListino is the row, sorted by SortSpots_by_Kind_Code_Colum.
    QList<TCellaNelSettore*> Select_byPriceListRow(int32_t APriceListRow) const;
    // Icon set, then numeric codes in numeric order before the others, then code, then column.
    static void SortSpots_by_Kind_Code_Colum(QList<TCellaNelSettore*>& ASpots);
    int32_t GetMaxPriceListRow() const;
    // Ids of the beach's spots (visible or not, stored order) whose price-list row lies from
    // a_filaDa up to a_filaA (no upper end for 0 or less); only umbrellas with
    // a_includiSoloPostiSpiaggia. Null for a_filaDa of 0 or less, and as soon as one spot taken
    // has no price-list row.
    std::unique_ptr<TElencoDiIdStringa> GetCelleNelleFileLogiche(int32_t a_filaDa, int32_t a_filaA,
                                                                 bool a_includiSoloPostiSpiaggia) const;
    // Visible spots in drawing order: sectors by band of Y, then X, code and name; each
    // sector's spots by row and column.
    QList<TCellaNelSettore*> GeneraArrayCelle_Visibili_OrdinatePerXY() const;
    // Spot ids in stored order; walkways only with AIncludiPasserelle, games, walkways and
    // pools only with AIncludiGiochi.
    QStringList ToCellaIdArray(bool AIncludiGiochi, bool AIncludiPasserelle) const;
    QStringList GetSpotIds_Sorted() const;
    // Row, kind, label in natural order ("A2" before "A10"), grid place; ids of spots that are
    // not on this beach last.
    void SpotIds_Sort_byCode(QStringList& ASpotIds) const;

    TElencoDi_Settore* Settori() { return FSettori.get(); }
    const TElencoDi_Settore* Settori() const { return FSettori.get(); }

    QString Id;
    QString Nome;
    QString Codice;
    int32_t PosizioneOrdinale = 0;
    uint32_t BackgroundColor = 0;
    TSpiaggia_BackgroundImage_Mode_Enum BackgroundImageMode = 0;
    QString ImmagineDiSfondoPercorsoENome;
    uint32_t Colore = 0;
    float Larghezza = 0;
    float Altezza = 0;
    int32_t VersioneEditor = 0;
    int32_t Rows = 0;
    int32_t Columns = 0;
    int32_t GridFirstRow = 0;
    int32_t GridFirstColumn = 0;
    int32_t GridRows = 0;
    int32_t GridColumns = 0;

private:
    std::shared_ptr<IModelBitmapHelper> FBackgroundBitmapHelper;
    std::unique_ptr<TElencoDi_Settore> FSettori;
};
