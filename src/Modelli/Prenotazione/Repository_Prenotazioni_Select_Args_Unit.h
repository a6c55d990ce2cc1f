#pragma once
// The arguments of a booking selection (period, beaches, spots, texts and what else to load),
// filled through a builder and read through the reading side, with the period builder inside
// them and the two JSON forms in which a selection travels to the server: the filter
// ("selectBookingFilter") and the resolved observation period.

#include <QString>
#include <QStringList>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"

class TJSONObject;
class TPeriodoDiOsservazione;
struct TPeriodoDiOsservazione_Risolvi_Result;

class IObservationPeriodBuilder {
public:
    virtual ~IObservationPeriodBuilder();
    // Every operation first frees the period held.
    // The period to read for a view's period: one whole day, or whole days from the first to the
    // last day; none when the period is absent or does not resolve.
    virtual void CreaPeriodoLetturaDb(const TPeriodoDiOsservazione* a_periodo) = 0;
    // None when both are 0; one whole day when the end is 0 or the same day; else a span.
    virtual void ImpostaPeriodo_check(TDateTime a_dataDa, TDateTime a_dataA) = 0;
    virtual void ImpostaPeriodo(TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data) = 0;
    // A span with the first morning and the last afternoon included.
    virtual void ImpostaPeriodo(TDateTime a_dataDa, TDateTime a_dataA) = 0;
};

class IObservationPeriodBuilderInternal : public IObservationPeriodBuilder {
public:
    virtual void Clear() = 0;
    // The period, forgotten here; null when none.
    virtual std::unique_ptr<TPeriodoDiOsservazione> GetPeriodTakeOwnership() = 0;
};

class TObservationPeriodBuilder final : public IObservationPeriodBuilderInternal {
public:
    TObservationPeriodBuilder();
    ~TObservationPeriodBuilder() override;

    void CreaPeriodoLetturaDb(const TPeriodoDiOsservazione* a_periodo) override;
    void ImpostaPeriodo_check(TDateTime a_dataDa, TDateTime a_dataA) override;
    void ImpostaPeriodo(TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data) override;
    void ImpostaPeriodo(TDateTime a_dataDa, TDateTime a_dataA) override;
    void Clear() override;
    std::unique_ptr<TPeriodoDiOsservazione> GetPeriodTakeOwnership() override;

    const TPeriodoDiOsservazione* Periodo() const { return FPeriodo.get(); }

private:
    std::unique_ptr<TPeriodoDiOsservazione> FPeriodo;
};

class IRepository_Prenotazioni_Select_Args {
public:
    virtual ~IRepository_Prenotazioni_Select_Args();
    // Same period (class and values), same non-empty spot ids in any order, same texts and
    // flags; the beach ids do not count. False for null.
    [[nodiscard]] virtual bool UgualeA(const IRepository_Prenotazioni_Select_Args* a_other) const = 0;
    virtual void Clear() = 0;
    virtual std::shared_ptr<IRepository_Prenotazioni_Select_Args> DeepClone() const = 0;
    virtual void DeepCopy(const IRepository_Prenotazioni_Select_Args* a_other) = 0;
    // Not handed over; may be null.
    virtual const TPeriodoDiOsservazione* GetPeriodo() const = 0;
    virtual QStringList GetBeachIDs() const = 0;
    virtual QStringList GetSpotIDs() const = 0;
    virtual QString GetClienteNome() const = 0;
    virtual bool GetGeneraStatoOccupazione() const = 0;
    virtual bool GetSoloConvenzionate() const = 0;
    virtual QString GetTestoGenerico() const = 0;
    virtual bool GetCercaAncheInTarga() const = 0;
    virtual QString GetTestoDaCercareInTarga() const = 0;
    virtual bool GetCaricaAncheTesti() const = 0;
    virtual bool GetCaricaAncheTotaliPagamenti() const = 0;
};

class IRepository_Prenotazioni_Select_Args_BUILDER : public IRepository_Prenotazioni_Select_Args {
public:
    virtual std::shared_ptr<IObservationPeriodBuilder> GetPeriodBuilder() = 0;
    virtual void SetBeachIDs(const QStringList& a_ids) = 0;
    virtual void SetSpotIDs(const QStringList& a_ids) = 0;
    virtual void SetClienteNome(const QString& a_value) = 0;
    virtual void SetGeneraStatoOccupazione(bool a_value) = 0;
    virtual void SetSoloConvenzionate(bool a_value) = 0;
    virtual void SetTestoGenerico(const QString& a_value) = 0;
    virtual void SetCercaAncheInTarga(bool a_value) = 0;
    virtual void SetTestoDaCercareInTarga(const QString& a_value) = 0;
    virtual void SetCaricaAncheTesti(bool a_value) = 0;
    virtual void SetCaricaAncheTotaliPagamenti(bool a_value) = 0;
    // Moves the period out of the period builder (replacing any held) and gives this same object.
    virtual std::shared_ptr<IRepository_Prenotazioni_Select_Args> Build() = 0;
};

class TRepository_Prenotazioni_Select_Args30gen final
    : public IRepository_Prenotazioni_Select_Args_BUILDER,
      public std::enable_shared_from_this<TRepository_Prenotazioni_Select_Args30gen> {
public:
    // Always made shared (Build and DeepClone hand out the same kind of pointer).
    static std::shared_ptr<TRepository_Prenotazioni_Select_Args30gen> Create();
    ~TRepository_Prenotazioni_Select_Args30gen() override;

    bool UgualeA(const IRepository_Prenotazioni_Select_Args* a_other) const override;
    void Clear() override;
    std::shared_ptr<IRepository_Prenotazioni_Select_Args> DeepClone() const override;
    void DeepCopy(const IRepository_Prenotazioni_Select_Args* a_other) override;
    const TPeriodoDiOsservazione* GetPeriodo() const override { return FPeriodo.get(); }
    QStringList GetBeachIDs() const override { return FSpiagge; }
    QStringList GetSpotIDs() const override { return FCelle; }
    QString GetClienteNome() const override { return FClienteNome; }
    bool GetGeneraStatoOccupazione() const override { return FGeneraStatoOccupazione; }
    bool GetSoloConvenzionate() const override { return FSoloConvenzionate; }
    QString GetTestoGenerico() const override { return FTestoGenerico; }
    bool GetCercaAncheInTarga() const override { return FCercaAncheInTarga; }
    QString GetTestoDaCercareInTarga() const override { return FTestoDaCercareInTarga; }
    bool GetCaricaAncheTesti() const override { return FCaricaAncheTesti; }
    bool GetCaricaAncheTotaliPagamenti() const override { return FCaricaAncheTotaliPagamenti; }

    std::shared_ptr<IObservationPeriodBuilder> GetPeriodBuilder() override;
    void SetBeachIDs(const QStringList& a_ids) override { FSpiagge = a_ids; }
    void SetSpotIDs(const QStringList& a_ids) override { FCelle = a_ids; }
    void SetClienteNome(const QString& a_value) override { FClienteNome = a_value; }
    void SetGeneraStatoOccupazione(bool a_value) override { FGeneraStatoOccupazione = a_value; }
    void SetSoloConvenzionate(bool a_value) override { FSoloConvenzionate = a_value; }
    void SetTestoGenerico(const QString& a_value) override { FTestoGenerico = a_value; }
    void SetCercaAncheInTarga(bool a_value) override { FCercaAncheInTarga = a_value; }
    void SetTestoDaCercareInTarga(const QString& a_value) override { FTestoDaCercareInTarga = a_value; }
    void SetCaricaAncheTesti(bool a_value) override { FCaricaAncheTesti = a_value; }
    void SetCaricaAncheTotaliPagamenti(bool a_value) override { FCaricaAncheTotaliPagamenti = a_value; }
    std::shared_ptr<IRepository_Prenotazioni_Select_Args> Build() override;

private:
    TRepository_Prenotazioni_Select_Args30gen();

    std::shared_ptr<IObservationPeriodBuilderInternal> FObservationPeriodBuilderInternal;
    std::unique_ptr<TPeriodoDiOsservazione> FPeriodo;
    QStringList FSpiagge;
    QStringList FCelle;
    QString FClienteNome;
    bool FGeneraStatoOccupazione = true;
    bool FSoloConvenzionate = false;
    QString FTestoGenerico;
    bool FCercaAncheInTarga = false;
    QString FTestoDaCercareInTarga;
    bool FCaricaAncheTesti = false;
    bool FCaricaAncheTotaliPagamenti = false;
};

// The resolved period: nothing at all when not valid.
class TPeriodoDiOsservazione_Risolto_JSONWriter : public TQBX_JsonWriterBase {
public:
    void WriteToJO(const TPeriodoDiOsservazione_Risolvi_Result& a_resolved, TJSONObject* a_jo) const;
    static QString WriteToText(const TPeriodoDiOsservazione_Risolvi_Result& a_resolved);
};

class TSelectBookingFromRepository_Filter_JSONWriter : public TQBX_JsonWriterBase {
public:
    // Nothing for a null filter or object; a failure keeps the members written so far.
    void WriteToJO(const IRepository_Prenotazioni_Select_Args* a_filter, TJSONObject* a_jo) const;
    // {"selectBookingFilter": {...}}.
    static QString WriteToText(const IRepository_Prenotazioni_Select_Args* a_filter);
};
