#pragma once
// The system printer as the page device of receipts, lists and summaries: the default printer
// of the system, without a dialog (prints run on pool tasks).

struct TStampaDiSistema {
    TStampaDiSistema() = delete;
    static void Installa();
    static void Disinstalla();
};
