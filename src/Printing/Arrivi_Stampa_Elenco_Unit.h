#pragma once
// The printed arrivals list of an observed group: one line per booking (guest, telephone, day of
// the stay, kind of day, state), under it one line per spot and day with its dates and equipment
// and the guest's requests; grouped under a heading per arrival state when sorted by state. The
// marks of an amount still due ("* ", "** ", "*** ") are printed only for an operator who may see
// amounts.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Printing/PrintListModel_Unit.h"
#include "Printing/PrintList_DifferenzeRisorse_Unit.h"
#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"

class TPrenotazione;
class TPrinter;
class TRiepilogoTotaliPerCliente_List;

class TArrivi_PrintList_Item {
public:
    explicit TArrivi_PrintList_Item(TArrivi_PrintList_ItemKind_Enum a_kind) : FKind(a_kind) {}

    TArrivi_PrintList_ItemKind_Enum FKind;
    QString FText;
    bool FText_UseBold = false;
    bool FText_UseWordWrap = false;
    QString FOspiteNome;
    bool FOspiteNome_UseBold = false;
    QString FOspiteTel, FGG, FDayKind, FStato;
};

class TArrivi_PrintList_Model {
public:
    // "Error Message" for an order outside the three, before any row is built.
    void Prepare(const TSituazioneArriviEPartenze* a_situazione, const TRiepilogoTotaliPerCliente_List* APerCliente_Riepilogo,
                 TVista_Enum AFilter, TBookingsArrivalState_OrderBy AOrderBy, bool a_puoVedereImporti);
    void Prepare_fromBookings(const TSituazioneArriviEPartenze* a_situazione,
                              const TRiepilogoTotaliPerCliente_List* APerCliente_Riepilogo,
                              const QList<TPrenotazione*>& ABookings, TBookingsArrivalState_OrderBy AOrderBy,
                              bool a_puoVedereImporti);
    // Null outside 0 .. FRowsCount - 1.
    const TArrivi_PrintList_Item* GetRow(int32_t a_rowIndexB0) const;

    std::vector<std::unique_ptr<TArrivi_PrintList_Item>> FItems;
    int32_t FRowsCount = 0;
    QList<TPrenotazione*> FBookings;
};

class TArrivi_PrintList_DataAdapter final : public TPrintList_DataAdapter_Base {
public:
    TArrivi_PrintList_DataAdapter() : FModel(std::make_unique<TArrivi_PrintList_Model>()) {}
    void Prepare(const TSituazioneArriviEPartenze* a_situazione, const TRiepilogoTotaliPerCliente_List* APerCliente_Riepilogo,
                 TVista_Enum AFilter, TBookingsArrivalState_OrderBy AOrderBy, bool a_puoVedereImporti) {
        FModel->Prepare(a_situazione, APerCliente_Riepilogo, AFilter, AOrderBy, a_puoVedereImporti);
    }
    int32_t GetDataRowCount() override { return FModel ? FModel->FRowsCount : 0; }
    QString GetDataRowText(int32_t a_row, int32_t a_columnId) override;
    void PrepareDataRowTextSettings(int32_t a_row, int32_t a_columnId, TPrint_TextSettings& a_settings) override;
    TPrintList_RowType_Enum GetDataRowType(int32_t a_row) override;
    TArrivi_PrintList_Model* Model() const { return FModel.get(); }

private:
    std::unique_ptr<TArrivi_PrintList_Model> FModel;
};

struct TArrivi_PrintList_Description_Factory {
    static std::unique_ptr<TPrintListModel> CreateDescription();
};

class TArrivi_Stampa_Elenco_Fmx {
public:
    // The list on the active printer; false (with the reason when there is one) when nothing was
    // printed. a_printer: the printer object to use (null: the installed layer's).
    [[nodiscard]] bool Print(const QString& APrinterTitle, const QString& ADocumentTitle,
                             const TSituazioneArriviEPartenze* a_situazione,
                             const TRiepilogoTotaliPerCliente_List* APerCliente_Riepilogo, TVista_Enum AFilter,
                             TBookingsArrivalState_OrderBy AOrderBy, bool a_puoVedereImporti, QString* AErrorText = nullptr,
                             TPrinter* a_printer = nullptr);
    [[nodiscard]] bool Print_UseCfg(const QString& APrinterTitle, const QString& ADocumentTitle,
                                    const TSituazioneArriviEPartenze* a_situazione,
                                    const TRiepilogoTotaliPerCliente_List* APerCliente_Riepilogo, TVista_Enum AFilter,
                                    TBookingsArrivalState_OrderBy AOrderBy, bool a_puoVedereImporti,
                                    QString* AErrorText = nullptr, TPrinter* a_printer = nullptr) {
        return Print(APrinterTitle, ADocumentTitle, a_situazione, APerCliente_Riepilogo, AFilter, AOrderBy,
                     a_puoVedereImporti, AErrorText, a_printer);
    }
};
