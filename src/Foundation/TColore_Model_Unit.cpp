#include "Foundation/TColore_Model_Unit.h"

#include <QColor>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace {
uint32_t DaTesto(const QString& a_argb) { return QColor::fromString(a_argb).rgba(); }
}  // namespace

const QList<TColoreElenco_Voce>& TColoriElenco::Voci() {
    static const QList<TColoreElenco_Voce> voci = {
        {u"Arancio"_s, u"Orange"_s, DaTesto(u"#FFFFA500"_s)}, {u"Argento"_s, u"Silver"_s, DaTesto(u"#FFC0C0C0"_s)},
        {u"Bianco"_s, u"White"_s, DaTesto(u"#FFFFFFFF"_s)},   {u"Blu"_s, u"Blue"_s, DaTesto(u"#FF0000FF"_s)},
        {u"Celeste"_s, u"Skyblue"_s, DaTesto(u"#FF87CEEB"_s)}, {u"Giallo"_s, u"Yellow"_s, DaTesto(u"#FFFFFF00"_s)},
        {u"Oliva"_s, u"Olive"_s, DaTesto(u"#FF808000"_s)},     {u"Oro"_s, u"Gold"_s, DaTesto(u"#FFFFD700"_s)},
        {u"Rosa"_s, u"Pink"_s, DaTesto(u"#FFFFC0CB"_s)},       {u"Rosso"_s, u"Red"_s, DaTesto(u"#FFFF0000"_s)},
        {u"Verde"_s, u"Green"_s, DaTesto(u"#FF008000"_s)},     {u"Viola"_s, u"Purple"_s, DaTesto(u"#FF800080"_s)},
    };
    return voci;
}

QString TColoriElenco::Nome(const TColoreElenco_Voce& a_voce, int32_t a_linguaId) {
    return a_linguaId == 1 ? a_voce.NomeItaliano : a_voce.NomeInglese;
}

QString TColoriElenco::NomeDelColore(uint32_t a_colore, int32_t a_linguaId) {
    for (const TColoreElenco_Voce& v : Voci())
        if (v.Colore == a_colore) return Nome(v, a_linguaId);
    return QString();
}

QString TColoriElenco::NomeDelColore_oppureCustom(uint32_t a_colore, int32_t a_linguaId) {
    const QString nome = NomeDelColore(a_colore, a_linguaId);
    return nome.isEmpty() ? u"Custom"_s : nome;
}

QString TColoriElenco::SuffissoSelezionato(int32_t a_linguaId) {
    return a_linguaId == 1 ? u" (Colore selezionato)"_s : u" (Selected color)"_s;
}

QString ColoreToString(uint32_t a_colore) {
    return u"#"_s + QString::number(a_colore, 16).toUpper().rightJustified(8, u'0');
}

QString TColore_Model::GetModelId() const { return Format(u"%s_%s"_s, {FDisplayText, ColoreToString(FColor)}); }

std::unique_ptr<TColore_RowViewModel_List> TColore_RowViewModel_Factory::ToVMList(int32_t a_linguaId,
                                                                                  bool a_color_exists,
                                                                                  uint32_t a_color) {
    auto list = std::make_unique<TColore_RowViewModel_List>();
    for (const TColoreElenco_Voce& v : TColoriElenco::Voci()) {
        QString nome = TColoriElenco::Nome(v, a_linguaId);
        if (a_color_exists && v.Colore == a_color) nome += TColoriElenco::SuffissoSelezionato(a_linguaId);
        list->Internal_Add(ToVM(TColore_Model(nome, v.Colore)));
    }
    return list;
}

std::unique_ptr<TColore_RowViewModel> TColore_RowViewModel_Factory::ToVM(const TColore_Model& a_model) {
    auto vm = std::make_unique<TColore_RowViewModel>();
    Update(vm.get(), a_model);
    return vm;
}

void TColore_RowViewModel_Factory::Update(TColore_RowViewModel* a_viewModel, const TColore_Model& a_model) {
    if (!a_viewModel) return;
    a_viewModel->ImpostaModelId(a_model.GetModelId());
    a_viewModel->SetText(a_model.DisplayText());
    a_viewModel->SetColor(a_model.Color());
}
