#pragma once
// The twelve named colours that the colour list offers, the models and row view models of that
// list, and the names of a colour in the interface language.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"

struct TColoreElenco_Voce {
    QString NomeItaliano;
    QString NomeInglese;
    uint32_t Colore = 0;  // ARGB
};

struct TColoriElenco {
    TColoriElenco() = delete;
    // The table in its order (orange to purple), colours parsed from their "#AARRGGBB" texts.
    static const QList<TColoreElenco_Voce>& Voci();
    // Italian for language id 1, English for any other id.
    static QString Nome(const TColoreElenco_Voce& a_voce, int32_t a_linguaId);
    // The name of the table's colour equal to a_colore; empty when the table has none.
    static QString NomeDelColore(uint32_t a_colore, int32_t a_linguaId);
    // As NomeDelColore, "Custom" for a colour outside the table.
    static QString NomeDelColore_oppureCustom(uint32_t a_colore, int32_t a_linguaId);
    // " (Colore selezionato)" in Italian, " (Selected color)" otherwise.
    static QString SuffissoSelezionato(int32_t a_linguaId);
};

// The colour's text form "#AARRGGBB".
QString ColoreToString(uint32_t a_colore);

class TColore_Model {
public:
    TColore_Model() = default;
    TColore_Model(const QString& a_displayText, uint32_t a_color) : FDisplayText(a_displayText), FColor(a_color) {}

    const QString& DisplayText() const { return FDisplayText; }
    void SetDisplayText(const QString& a_value) { FDisplayText = a_value; }
    uint32_t Color() const { return FColor; }
    void SetColor(uint32_t a_value) { FColor = a_value; }
    // "<display text>_<colour text>".
    QString GetModelId() const;

private:
    QString FDisplayText;
    uint32_t FColor = 0;
};

// A row of the colour list; its model id is kept in the row's user-data text as well.
class TColore_RowViewModel : public TListView_Row_ViewModel_Base {
public:
    void ImpostaModelId(const QString& a_modelId) {
        SetModelId(a_modelId);
        SetUserData_String(a_modelId);
    }
};

class TColore_RowViewModel_List : public TListView_Row_ViewModel_List_Base {};

struct TColore_RowViewModel_Factory {
    TColore_RowViewModel_Factory() = delete;
    // The twelve rows in table order, named in the language; when a_color_exists, the row of that
    // colour gets the "selected" suffix.
    static std::unique_ptr<TColore_RowViewModel_List> ToVMList(int32_t a_linguaId, bool a_color_exists,
                                                               uint32_t a_color);
    static std::unique_ptr<TColore_RowViewModel> ToVM(const TColore_Model& a_model);
    static void Update(TColore_RowViewModel* a_viewModel, const TColore_Model& a_model);
};

// What the colour list answers.
struct TColoreSelezionatoInfoRecord {
    bool UtenteHaSelezionatoUnColore = false;
    uint32_t Colore = 0;
    QString Nome;
};
