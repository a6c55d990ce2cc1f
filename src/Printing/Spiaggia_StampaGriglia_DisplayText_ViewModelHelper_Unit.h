#pragma once
// What the grid title screen edits, without its widgets: the cell font size as shown, read and
// stepped, and the titles of one beach's columns (or rows) numbered from 1, loaded from and
// saved into "printGridCfg.json" with every beach's settings.

#include <QList>
#include <QString>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Printing/Spiaggia_StampaGriglia_Cfg_Unit.h"

class TSpiaggia;

struct TSpiaggia_StampaGriglia_FontSize {
    TSpiaggia_StampaGriglia_FontSize() = delete;
    static constexpr int kMin = 7, kMax = 40, kPredefinito = 10;
    // Below 7 or above 40 shows as 10; whole values without decimals, others with two.
    static QString ToDisplayText(const Currency& a_value);
    // Trimmed, not empty, a decimal number in the user's format from 7 to 40; four decimals.
    [[nodiscard]] static bool FromDisplayText(const QString& a_text, Currency& a_value);
    // The text after a step of a_delta: a valid size moves within 7 and 40; otherwise 10.
    static QString Step(const QString& a_text, int a_delta);
};

// The titles of one beach and one axis as the editor shows them: one row per number.
class TSpiaggia_StampaGriglia_DisplayText_Editor {
public:
    TSpiaggia_StampaGriglia_DisplayText_Editor();
    ~TSpiaggia_StampaGriglia_DisplayText_Editor();
    // Loads every beach's settings afresh and takes the beach's (new ones when it has none).
    void Prepara(const TSpiaggia* a_spiaggia, TStampaGriglia_Asse_Enum a_asse);
    int RowCount() const { return int(FTitoli.size()); }
    const QList<QString>& Titoli() const { return FTitoli; }
    void SetTitolo(int a_indiceBase1, const QString& a_testo);
    QString FontSizeText() const { return FFontSizeText; }
    void SetFontSizeText(const QString& a_text) { FFontSizeText = a_text; }
    TStampaGriglia_Asse_Enum Asse() const { return FAsse; }
    bool HaSpiaggia() const { return FModel_Cfg_Weak != nullptr; }
    // Writes the size and the titles back and saves the whole file; false with the reason and
    // nothing written on an invalid size or a failed write.
    [[nodiscard]] bool SaveToModel(QString& AErrorText);

private:
    TStampaGriglia_Asse_Enum FAsse = TStampaGriglia_Asse_Enum::sga_Colonne;
    std::unique_ptr<TSpiaggia_StampaGriglia_Cfg_List> FModelAll;
    TSpiaggia_StampaGriglia_Cfg* FModel_Cfg_Weak = nullptr;
    QList<QString> FTitoli;
    QString FFontSizeText;
};
