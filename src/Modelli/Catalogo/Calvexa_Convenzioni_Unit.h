#pragma once
// Agreements with partners (hotels, companies, associations) whose customers get a discount
// percentage, optionally limited to a span of days, and the project's list of them.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

class QImage;
class IModelBitmapHelper;

// The state chosen in the editor; 0 when none was chosen.
using TConvenzione_Stato = int32_t;
constexpr TConvenzione_Stato kConvenzione_Stato_Attiva = 1;        // text 1402
constexpr TConvenzione_Stato kConvenzione_Stato_Sospesa = 2;       // text 1403
constexpr TConvenzione_Stato kConvenzione_Stato_Disabilitata = 3;  // text 1404

// Ordinals are stored, never reorder.
enum class TConvenzioneStatoTemporale_Enum : uint8_t {
    cstInCorso = 0,  // valid today, or without limits
    cstScaduta = 1,
    cstFuturo = 2,
};

enum class TConvenzioni_OrderBy_Enum : int32_t {
    Convenzioni_OrderBy_NON_SPECIFICATO = 0,  // list order
    Convenzioni_OrderBy_Nome = 1,
    Convenzioni_OrderBy_DataDa_ASC = 2,
};

class TConvenzione : public TModel_Base {
public:
    // Every field empty or 0 (state 0, no dates), an empty picture holder.
    TConvenzione();
    ~TConvenzione() override;
    TConvenzione(const TConvenzione&) = delete;
    TConvenzione& operator=(const TConvenzione&) = delete;

    // A deep clone with a new id and "COPIA DI" before the name; without a source, a new
    // agreement after PreparaPerAggiungi.
    std::unique_ptr<TModel_Base> CreaCopiaPerAggiungi(TModelList_Base* a_list,
                                                      const TModel_Base* a_copiaDa) const override;
    QString GetModelId() const override { return FConvenzioneId; }

    // A new id, the texts and colour emptied, valid from now to 24 hours later, state active.
    // The percentage is not touched.
    void PreparaPerAggiungi();
    std::unique_ptr<TConvenzione> DeepClone() const;
    // Every field; the picture is copied when the source has one (loaded on demand), otherwise
    // this agreement's picture is dropped.
    void DeepCopyFrom(const TConvenzione* a_source);

    // The agreement's own picture in the user's data folder.
    static QString GeneraNomeImmaginePerCartellaDocumenti(const QString& a_convenzioneId);

    // The picture, loaded from ImageName on first use; null when there is none.
    const QImage* Bitmap() const;
    // Loads the picture from ImageName as stored.
    bool CaricaBitmap();
    bool BitmapEsiste() const;
    void DeallocaBitmap();
    void SetBackgroundBitmapAsBytes(const QByteArray& ABytes);
    // The held picture as encoded bytes; empty when none.
    QByteArray GetBackgroundBitmapAsBytes() const;

    // Against today's date (whole days, both bounds inclusive).
    TConvenzioneStatoTemporale_Enum DeterminaStatoTemporale() const;
    // The days of stay from DataDa to DataA when both are set; else 0 and false.
    bool GetNumeroDiGiorni(int32_t& a_gg) const;
    QString DataDaA_ToDisplayText(bool a_includiIntestazione) const;
    // A new id when the id is empty or made only of zeros, braces and hyphens.
    bool CreaPrimaryKey_SeNecessario();

    // The first and last day as whole-day numbers; 0 when unset.
    int64_t GiornoDa() const;
    int64_t GiornoA() const;

    const QString& ConvenzioneId() const { return FConvenzioneId; }
    void SetConvenzioneId(const QString& a_value) { FConvenzioneId = a_value; }
    const QString& Nome() const { return FNome; }
    void SetNome(const QString& a_value) { FNome = a_value; }
    const QString& Codice() const { return FCodice; }
    void SetCodice(const QString& a_value) { FCodice = a_value; }
    const QString& Descrizione() const { return FDescrizione; }
    void SetDescrizione(const QString& a_value) { FDescrizione = a_value; }
    Currency Perc() const { return FPerc; }
    void SetPerc(Currency a_value) { FPerc = a_value; }
    const QString& Telefono() const { return FTelefono; }
    void SetTelefono(const QString& a_value) { FTelefono = a_value; }
    const QString& EMail() const { return FEMail; }
    void SetEMail(const QString& a_value) { FEMail = a_value; }
    uint32_t Colore() const { return FColore; }
    void SetColore(uint32_t a_value) { FColore = a_value; }
    TDateTime DataDa() const { return FDataDa; }
    void SetDataDa(TDateTime a_value) { FDataDa = a_value; }
    TDateTime DataA() const { return FDataA; }
    void SetDataA(TDateTime a_value) { FDataA = a_value; }
    const QString& ImageName() const { return FImageName; }
    void SetImageName(const QString& a_value) { FImageName = a_value; }
    TConvenzione_Stato Stato() const { return FStato; }
    void SetStato(TConvenzione_Stato a_value) { FStato = a_value; }
    const QString& PartitaIVA() const { return FPartitaIVA; }
    void SetPartitaIVA(const QString& a_value) { FPartitaIVA = a_value; }
    const QString& CodiceFiscale() const { return FCodiceFiscale; }
    void SetCodiceFiscale(const QString& a_value) { FCodiceFiscale = a_value; }
    const QString& Note() const { return FNote; }
    void SetNote(const QString& a_value) { FNote = a_value; }

    // The picture holder (never null).
    IModelBitmapHelper* ModelBitmapHelper() const { return FModelBitmapHelper.get(); }

private:
    QString FConvenzioneId;
    QString FNome;
    QString FCodice;
    QString FDescrizione;
    Currency FPerc;
    QString FTelefono;
    QString FEMail;
    uint32_t FColore = 0;
    TDateTime FDataDa = 0;
    TDateTime FDataA = 0;
    QString FImageName;
    // The picture is loaded lazily from const readers too; the holder is not part of the value.
    std::shared_ptr<IModelBitmapHelper> FModelBitmapHelper;
    TConvenzione_Stato FStato = 0;
    QString FPartitaIVA;
    QString FCodiceFiscale;
    QString FNote;
};

class TConvenzioni : public TModelList_Base {
public:
    TConvenzioni();
    ~TConvenzioni() override;

    // A new agreement after PreparaPerAggiungi.
    std::unique_ptr<TModel_Base> CreateModel() const override;

    // The items (still owned by the list), in list order or sorted; raises "Error Message" for
    // an order outside the enumeration.
    QList<TConvenzione*> ToArray(TConvenzioni_OrderBy_Enum a_orderBy) const;
    void CaricaBitmap();
    // No agreement other than a_ignoraId has that name (locale-aware, ignoring case).
    bool DeterminaSeNomeUnivoco(const QString& a_nome, const QString& a_ignoraId) const;
    // No agreement other than a_ignoraId has exactly the same first and last day.
    bool DeterminaSeDateUnivoche(TDateTime a_dataDa, TDateTime a_dataA, const QString& a_ignoraId) const;

    TConvenzione* Find(const QString& a_modelId) const {
        return static_cast<TConvenzione*>(TModelList_Base::Find(a_modelId));
    }
};
