#pragma once
// The system's default printer as the page provider, without a dialog, for the prints made where
// no printer layer is installed. The program installs the layer (TPrinterLayer_Qt), whose print
// dialog and printer lists offer a PDF file beside the printers.

struct TStampaDiSistema {
    TStampaDiSistema() = delete;
    static void Installa();
    static void Disinstalla();
};
