#pragma once
// The seasons of the establishment's year: a season (a named, coloured span of calendar days),
// the project's list of them, the expanded view sorted by date that the price calculation
// walks, and the default full season of a year.
//
// Every date is compared by its whole day only; a day of 0 or less is not set, and an unset
// start or end leaves that side of a season open.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

class QImage;
class IModelBitmapHelper;
class TStagioni;

// Ordinals are stored, never reorder.
enum class TStagioni_OrderBy_Enum : int32_t {
    Stagioni_OrderBy_NON_SPECIFICATO = 0,  // list order
    Stagioni_OrderBy_Nome = 1,
    Stagioni_OrderBy_DataDa_ASC = 2,
};

class TStagione : public TModel_Base {
public:
    // Every field empty or 0 (no dates, colour 0), an empty picture holder.
    TStagione();
    ~TStagione() override;
    TStagione(const TStagione&) = delete;
    TStagione& operator=(const TStagione&) = delete;

    // With a source (a TStagione): a deep clone with a new id and "COPIA DI" right before the
    // name. Without: a new season after PreparaPerAggiungi(a_list). a_list must be null or a
    // TStagioni, a_copiaDa null or a TStagione; anything else raises "Invalid class typecast".
    std::unique_ptr<TModel_Base> CreaCopiaPerAggiungi(TModelList_Base* a_list,
                                                      const TModel_Base* a_copiaDa) const override;
    QString GetModelId() const override { return FStagioneId; }

    void CreateID();
    // A new id when the id is empty or made only of zeros, braces and hyphens; true then.
    bool CreaPrimaryKey_SeNecessario();
    // The defaults of a season about to be added: a new id, empty texts and image name, orange,
    // today to tomorrow; then, when the last season of a_list (of the application's seasons
    // when a_list is null) ends before a day of this year that is today or later, the new
    // season starts the day after it and has its length (two days after a one-day season).
    // The held picture is not touched.
    void PreparaPerAggiungi(const TStagioni* a_list);

    std::unique_ptr<TStagione> DeepClone() const;
    // Every field; the picture is copied when the source yields one (loaded on demand),
    // otherwise this season's picture is dropped.
    void DeepCopyFrom(const TStagione* a_source);

    // The days from DataDa to DataA, both included; 0 and false when either is not set.
    bool GetNumeroDiGiorni(int32_t& a_gg) const;
    // Whether the day of a_data lies in the season; false for an unset a_data, true for every
    // other day when the season has no dates.
    bool IncludeData(TDateTime a_data) const;

    // "Da 01/07/2024 a 31/07/2024 (31 giorni)", "Da ..", "Fino a ..", and for no dates
    // "Stagione non limitata" (with heading) or "Date non specificate".
    QString DataDaA_ToDisplayText(bool a_includiIntestazione) const;
    // "01/07/2024-31/07/2024 31 gg" (AIncludeGG) or "01/07/2024 31/07/2024"; one date or none
    // as DataDaA_ToDisplayText without heading.
    QString DataDaA_SHORT_ToDisplayText(bool AIncludeGG) const;
    // The name and a blank (when there is a name), then both dates joined by "-"; an unset
    // date shows as the calendar's day zero.
    QString GetDisplayText_Nome_Codice_DaA() const;
    // "2024", "2024-2025", the year of the one date set, or "".
    QString GetAnno_AsText() const;

    // The picture, loaded from ImageName on first use; null when there is none or it cannot
    // be loaded.
    const QImage* Bitmap() const;
    // Loads the picture from ImageName.
    bool CaricaBitmap();
    // A picture is held, decoded or as encoded bytes.
    bool BitmapEsiste() const;
    void DeallocaBitmap();
    // Encoded picture bytes, decoded on first use.
    void SetBackgroundBitmapAsBytes(const QByteArray& ABytes);
    // The held bytes, or the held picture as PNG; empty when there is none.
    QByteArray GetBackgroundBitmapAsBytes() const;

    // The season's own picture in the user's data folder ("sta_<id>.png").
    static QString GeneraNomeImmaginePerCartellaDocumenti(const QString& a_stagioneId);

    // The first and last day as whole-day numbers; 0 when not set.
    int64_t GiornoDa() const;
    int64_t GiornoA() const;

    const QString& StagioneId() const { return FStagioneId; }
    void SetStagioneId(const QString& a_value) { FStagioneId = a_value; }
    const QString& Nome() const { return FNome; }
    void SetNome(const QString& a_value) { FNome = a_value; }
    const QString& Codice() const { return FCodice; }
    void SetCodice(const QString& a_value) { FCodice = a_value; }
    const QString& Descrizione() const { return FDescrizione; }
    void SetDescrizione(const QString& a_value) { FDescrizione = a_value; }
    // ARGB, alpha in the top byte.
    uint32_t Colore() const { return FColore; }
    void SetColore(uint32_t a_value) { FColore = a_value; }
    TDateTime DataDa() const { return FDataDa; }
    void SetDataDa(TDateTime a_value) { FDataDa = a_value; }
    TDateTime DataA() const { return FDataA; }
    void SetDataA(TDateTime a_value) { FDataA = a_value; }
    const QString& ImageName() const { return FImageName; }
    void SetImageName(const QString& a_value) { FImageName = a_value; }

    // The picture holder (never null).
    IModelBitmapHelper* ModelBitmapHelper() const { return FModelBitmapHelper.get(); }

private:
    QString FStagioneId;
    QString FNome;
    QString FCodice;
    QString FDescrizione;
    uint32_t FColore = 0;
    TDateTime FDataDa = 0;
    TDateTime FDataA = 0;
    QString FImageName;
    // The picture is loaded lazily from const readers too; the holder is not part of the value.
    std::shared_ptr<IModelBitmapHelper> FModelBitmapHelper;
};

// A snapshot of one season for walking the seasons in date order; no link to its season.
class TStagioneEspansa {
public:
    // Raises "Error Message" for a null season or a period number other than 1. The name is
    // the season's name, else its code, else "<start> - <end>" as short dates.
    TStagioneEspansa(const TStagione* a_source, int32_t a_periodoNumero);

    // On whole days: false when the start is set and later than the day; otherwise true up
    // to the end (every later day when the end is open). A zero a_data is not refused.
    bool IncludeData(TDateTime a_data) const;
    // The whole days from start to end, both included (an open side counts as day 0).
    int32_t GetGG() const;

    const QString& StagioneId() const { return FStagioneId; }
    const QString& Nome() const { return FNome; }
    int32_t PeriodoNumero() const { return FPeriodoNumero; }
    TDateTime DataDa() const { return FDataDa; }
    TDateTime DataA() const { return FDataA; }
    uint32_t Color() const { return FColor; }

private:
    QString FStagioneId;
    QString FNome;
    int32_t FPeriodoNumero = 1;
    TDateTime FDataDa = 0;
    TDateTime FDataA = 0;
    uint32_t FColor = 0;
};

// The seasons of a list expanded and sorted by start day, then end day (equal spans in no
// defined order). A snapshot: later changes of the seasons are not followed.
class TStagioneEspansa_List {
public:
    // A null list gives an empty one.
    explicit TStagioneEspansa_List(const TStagioni* a_source);
    ~TStagioneEspansa_List();
    TStagioneEspansa_List(const TStagioneEspansa_List&) = delete;
    TStagioneEspansa_List& operator=(const TStagioneEspansa_List&) = delete;

    // The number of items, the smallest start and the largest end (whole days); a running
    // value of 0 is always replaced by the next item's.
    void Count(int32_t& a_numeroDiStagioni, TDateTime& a_dataMin, TDateTime& a_dataMax) const;
    int Count() const { return int(FList.size()); }
    // The items in order (still owned by the list).
    QList<TStagioneEspansa*> ToArray() const;
    // The season with the latest start (ties: latest end); null when empty.
    TStagioneEspansa* GetLast() const;

    const std::vector<std::unique_ptr<TStagioneEspansa>>& List() const { return FList; }

private:
    std::vector<std::unique_ptr<TStagioneEspansa>> FList;
};

class TStagioni : public TModelList_Base {
public:
    TStagioni();
    ~TStagioni() override;

    // A new season after PreparaPerAggiungi(this).
    std::unique_ptr<TModel_Base> CreateModel() const override;

    TStagione* Find(const QString& a_modelId) const {
        return static_cast<TStagione*>(TModelList_Base::Find(a_modelId));
    }

    // The seasons (still owned by the list) in list order, by name (locale-aware, case
    // matters; ties by start day) or by start day (an open start first; ties by name).
    QList<TStagione*> ToArray2(TStagioni_OrderBy_Enum a_orderBy) const;
    // The caller owns the result.
    std::unique_ptr<TStagioneEspansa_List> CreaElencoStagioniEspanseOrdinate() const;

    // No season other than the one with id a_ignoraId has that name (locale-aware, ignoring case).
    bool DeterminaSeNomeUnivoco(const QString& a_nome, const QString& a_ignoraId) const;
    // False, with the operator's text in a_userText, when another season (not a_ignoraId) has
    // exactly these two days, contains a_dataDa or contains a_dataA; then, when none does, when
    // one lies wholly inside the span (text 1520 naming the first by start day): seasons never
    // overlap.
    bool DeterminaSeDateUnivoche(TDateTime a_dataDa, TDateTime a_dataA, const QString& a_ignoraId,
                                 QString& a_userText) const;

    // The season of today; null when none contains it.
    TStagione* DeterminaStagioneCorrente() const;
    // The first season by start day (then name) that contains the day; null when none does.
    TStagione* DeterminaStagionePerLaData(TDateTime a_data) const;
    // The year of the season the project works on: that of today's season; else that of the
    // season the whole-season choice stands for (FindMinMax_StagioneDaProporre); else that of the
    // latest season. A season's year is its first day's (its last day's when it has no first).
    // a_senzaStagioni when no season has a day.
    int32_t AnnoDiLavoro(int32_t a_senzaStagioni) const;

    // The smallest start and the largest end of the seasons with both dates set (and, with
    // a_filtroAnnoCorrente, both in today's year); false, with both 0, when there is none.
    bool FindMinMax_InTuttiIGruppi(bool a_filtroAnnoCorrente, TDateTime& a_dtStart, TDateTime& a_dtEnd) const;
    // The same over the seasons lying in the year a_anno (0: all of them).
    bool FindMinMax_DellAnno(int a_anno, TDateTime& a_dtStart, TDateTime& a_dtEnd) const;
    // The season the whole-season choice stands for: this year's seasons, unless they are over or
    // there are none and a later year has some: then those of the first such year. False, with
    // both 0, when neither exists.
    bool FindMinMax_StagioneDaProporre(TDateTime& a_dtStart, TDateTime& a_dtEnd) const;
    // The stay from a_dateStart for a_gg days is exactly this year's whole season.
    bool IsTuttaLaStagione_DataDa_GG(TDateTime a_dateStart, int32_t a_gg) const;

    // Loads the picture of every season.
    void CaricaBitmap();
};

// The seasons of the running project, held by the application-data root, which installs its
// accessor at start. Without an accessor (or when it answers null) there are no seasons.
// The accessor may be called from any thread; the list it hands out must stay unchanged while
// a reader holds it (a new list replaces it instead).
struct TStagioniApplicazione {
    TStagioniApplicazione() = delete;
    using TAccessor = std::function<std::shared_ptr<const TStagioni>()>;
    // An empty function removes the accessor.
    static void SetAccessor(TAccessor a_accessor);
    static std::shared_ptr<const TStagioni> Get();
    // The year of the season the project works on (TStagioni::AnnoDiLavoro); the build's season
    // year while the project has no season.
    static int32_t AnnoDelProgetto();
};

struct TCurrentSeasonHelper {
    TCurrentSeasonHelper() = delete;
    // Today's year, plus one from October on.
    static int32_t GetCurrentOrNextSeason();
    // 1 June to 15 September of AYear; raises "Argument is null: Year (%d)." for a year of 0 or less.
    static void GetDefaltFullSeason(int32_t AYear, TDateTime& ADateStart, TDateTime& ADateEnd);
    static void GetThisYearDefaltFullSeason(TDateTime& ADateStart, TDateTime& ADateEnd);
};
