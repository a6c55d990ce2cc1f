/*
 * Turns a beach's print settings into editable text and back: the cell font size, and one title
 * for each column or row. Prepara has to run first. It loads the settings of every beach, finds or
 * creates the entry for the given one, and fills the titles and the size text from it. The setters
 * change just those texts, and SaveToModel checks the size, copies the texts into the entry and
 * saves the whole list. FModel_Cfg_Weak points into the list that FModelAll owns, so the two have
 * to be replaced together.
 */
#include "Printing/Spiaggia_StampaGriglia_DisplayText_ViewModelHelper_Unit.h"

#include <QLocale>
#include <algorithm>

#include "Foundation/Format_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

QString TSpiaggia_StampaGriglia_FontSize::ToDisplayText(const Currency& a_value) {
    Currency v = a_value;
    // A stored size outside 7 to 40 is replaced, not clamped: both 6 and 41 show as 10.
    if (v < Currency::FromInt64(kMin) || v > Currency::FromInt64(kMax)) v = Currency::FromInt64(kPredefinito);
    if (v.Frac() == Currency()) return QString::number(qint64(v.ToDouble()));
    return Format(u"%f"_s, {v.ToDouble()});
}

bool TSpiaggia_StampaGriglia_FontSize::FromDisplayText(const QString& a_text, Currency& a_value) {
    // The output is zeroed first, so a caller that gets false never keeps an old size.
    a_value = Currency();
    const QString t = a_text.trimmed();
    if (t.isEmpty()) return false;
    bool ok = false;
    const double d = QLocale().toDouble(t, &ok);
    if (!ok || d < kMin || d > kMax) return false;
    a_value = Currency::FromDouble(d);
    return true;
}

// From 39.5 a step of 1 gives 40.5, which is clamped and shown as "40". At 40 the same step
// changes nothing and returns the text just as typed.
QString TSpiaggia_StampaGriglia_FontSize::Step(const QString& a_text, int a_delta) {
    Currency v;
    if (!FromDisplayText(a_text, v)) return ToDisplayText(Currency::FromInt64(kPredefinito));
    Currency n = v + Currency::FromInt64(a_delta);
    n = std::clamp(n, Currency::FromInt64(kMin), Currency::FromInt64(kMax));
    if (n == v) return a_text;
    return ToDisplayText(n);
}

TSpiaggia_StampaGriglia_DisplayText_Editor::TSpiaggia_StampaGriglia_DisplayText_Editor() = default;
TSpiaggia_StampaGriglia_DisplayText_Editor::~TSpiaggia_StampaGriglia_DisplayText_Editor() = default;

void TSpiaggia_StampaGriglia_DisplayText_Editor::Prepara(const TSpiaggia* a_spiaggia, TStampaGriglia_Asse_Enum a_asse) {
    FAsse = a_asse;
    // The state is emptied before the null check, so without a beach the editor has no rows, shows
    // size 10 and HaSpiaggia is false.
    FModelAll.reset();
    FModel_Cfg_Weak = nullptr;
    FTitoli.clear();
    FFontSizeText = TSpiaggia_StampaGriglia_FontSize::ToDisplayText(Currency::FromInt64(TSpiaggia_StampaGriglia_FontSize::kPredefinito));
    if (!a_spiaggia) return;
    FModelAll = TSpiaggia_StampaGriglia_Cfg_Factory::LoadFromFile_or_Default();
    if (!FModelAll) FModelAll = std::make_unique<TSpiaggia_StampaGriglia_Cfg_List>();
    FModel_Cfg_Weak = FModelAll->Find_SpiaggiaId(a_spiaggia->Id);
    if (!FModel_Cfg_Weak) {
        auto nuova = std::make_unique<TSpiaggia_StampaGriglia_Cfg>();
        nuova->FSpiaggiaId = a_spiaggia->Id;
        // The raw pointer is taken before the move, because nuova is empty afterwards. The new
        // entry reaches the file only through SaveToModel.
        FModel_Cfg_Weak = nuova.get();
        FModelAll->Add(std::move(nuova));
    }
    int32_t colonne = 0, righe = 0;
    (void)a_spiaggia->DeterminaColonneXRighe(colonne, righe);
    const bool perColonne = a_asse == TStampaGriglia_Asse_Enum::sga_Colonne;
    const TSpiaggia_StampaGriglia_DisplayText_List& lista = perColonne ? FModel_Cfg_Weak->FColonne : FModel_Cfg_Weak->FRighe;
    const int n = std::max(0, perColonne ? colonne : righe);
    for (int i = 1; i <= n; ++i) {
        const TSpiaggia_StampaGriglia_DisplayText_Item* item = lista.GetItem(i);
        // A number without a stored title still gets an empty row, so that position i - 1 always
        // belongs to number i.
        FTitoli.append(item ? item->FDisplayText : QString());
    }
    FFontSizeText = TSpiaggia_StampaGriglia_FontSize::ToDisplayText(FModel_Cfg_Weak->FCellContent_FontSize);
}

void TSpiaggia_StampaGriglia_DisplayText_Editor::SetTitolo(int a_indiceBase1, const QString& a_testo) {
    if (a_indiceBase1 >= 1 && a_indiceBase1 <= FTitoli.size()) FTitoli[a_indiceBase1 - 1] = a_testo;
}

bool TSpiaggia_StampaGriglia_DisplayText_Editor::SaveToModel(QString& AErrorText) {
    AErrorText.clear();
    if (FModel_Cfg_Weak) {
        Currency size;
        // The size is checked before anything is assigned, so an invalid text leaves the entry as
        // it was.
        if (!TSpiaggia_StampaGriglia_FontSize::FromDisplayText(FFontSizeText, size)) {
            AErrorText = u"Non è possibile salvare la \"Dimensione del carattere in stampa\"."_s;
            return false;
        }
        FModel_Cfg_Weak->FCellContent_FontSize = size;
        TSpiaggia_StampaGriglia_DisplayText_List& lista =
            FAsse == TStampaGriglia_Asse_Enum::sga_Colonne ? FModel_Cfg_Weak->FColonne : FModel_Cfg_Weak->FRighe;
        // The list is rebuilt from the rows and empty titles are left out: "A", "", "C" is stored
        // as 1 and 3.
        lista.Clear();
        for (int i = 0; i < FTitoli.size(); ++i)
            if (!FTitoli[i].isEmpty()) lista.SetItem(i + 1, FTitoli[i]);
    }
    // Without a beach there is no list, so nothing is saved and the result is true.
    if (FModelAll && !TSpiaggia_StampaGriglia_Cfg_Factory::Save(FModelAll.get())) {
        AErrorText = u"Errore: Configurazione non salvata."_s;
        return false;
    }
    return true;
}
