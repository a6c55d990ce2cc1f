#include "Listino/Frame_PriceList_GridExport_Unit.h"

TFrame_PriceList_GridExport::TFrame_PriceList_GridExport(QWidget* a_owner) : QWidget(a_owner) {}
TFrame_PriceList_GridExport::~TFrame_PriceList_GridExport() = default;
void TFrame_PriceList_GridExport::Prepare(const TPriceList_Grid_ViewModel* APriceListVM) { FPriceListVM_Weak = APriceListVM; }
void TFrame_PriceList_GridExport::Clear() { FPriceListVM_Weak = nullptr; }
void TFrame_PriceList_GridExport::PrimaDiChiamareFree() {}
void TFrame_PriceList_GridExport::Animation_In_End() {}
void TFrame_PriceList_GridExport::ButtonSaveFileClick() {}
void TFrame_PriceList_GridExport::ButtonSendEmailClick() {}
void TFrame_PriceList_GridExport::sbtnToolbarTop_CancelAndCloseClick() {}
QString TFrame_PriceList_GridExport::PublicFolder() const { return FPublicFolder; }
