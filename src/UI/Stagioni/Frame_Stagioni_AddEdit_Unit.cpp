#include "Stagioni/Frame_Stagioni_AddEdit_Unit.h"

#include "Calvexa_Stagioni_Unit.h"
#include "TStagioni_Bitmap_Settimanale_Unit.h"
#include "TValidazioneEditazione_Unit.h"
#include "Kit/Frame_ElencoBasePerAddEdit_Unit.h"

TFrame_Stagione_AddEdit::TFrame_Stagione_AddEdit(QWidget* a_owner) : QWidget(a_owner) {}
TFrame_Stagione_AddEdit::~TFrame_Stagione_AddEdit() = default;
void TFrame_Stagione_AddEdit::ImpostaModello(TObject*) {}
bool TFrame_Stagione_AddEdit::PuoiSalvareViewNelModello() { return false; }
bool TFrame_Stagione_AddEdit::SalvaViewNelModello() { return false; }
void TFrame_Stagione_AddEdit::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {}
void TFrame_Stagione_AddEdit::AnimazioneDiAperturaTerminata() {}
void TFrame_Stagione_AddEdit::PreparaPerAnimazioneDiUscita() {}
void TFrame_Stagione_AddEdit::AnimazioneDiUscitaTerminata() {}
void TFrame_Stagione_AddEdit::PrimaDiChiamareFree() {}
void TFrame_Stagione_AddEdit::Traduci() {}
void TFrame_Stagione_AddEdit::sbtnIndietroClick() {}
void TFrame_Stagione_AddEdit::sbtnAnnullaClick() {}
void TFrame_Stagione_AddEdit::sbtnDatesErrorClick() {}
void TFrame_Stagione_AddEdit::Circle2Click() {}
void TFrame_Stagione_AddEdit::ClearEditButton1Click() {}
TFrame_ElencoBasePerAddEdit* TView_Stagioni::CreateView(QWidget*) { return nullptr; }
