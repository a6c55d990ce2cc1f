/*
 * Builds the steps of a guided tour one at a time and rounds lengths to device pixels. The base
 * factory works out the next number, the derived one fills in text, arrow and position from the
 * parent view's size at that moment, and the base moves its counter on when the step is valid.
 * Positions are fixed when a step is made, so a later resize needs a new step.
 */
#include "Modelli/Radice/IstruzioniTour_Unit.h"

#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "Foundation/IndirizziProduttore_Unit.h"

using namespace Qt::StringLiterals;

TIstruzioniTour_DatiPerPasso_FactoryBase::TIstruzioniTour_DatiPerPasso_FactoryBase(TDimensioniParent a_parentView)
    : FParentView_Weak(std::move(a_parentView)) {}

QSizeF TIstruzioniTour_DatiPerPasso_FactoryBase::DimensioniParent() const {
    if (!FParentView_Weak) throw Exception(u"Error Message"_s);
    return FParentView_Weak();
}

// Past the last step the counter stays put: at 6, a further call asks for 7, gets PassoValido
// false and leaves the 6, until Clear starts again from 1.
TIstruzioniTour_DatiPerPasso TIstruzioniTour_DatiPerPasso_FactoryBase::GetDatiPerPassoSuccessivo() {
    const int32_t n = FUltimoPassoNumero > 0 ? FUltimoPassoNumero + 1 : 1;
    TIstruzioniTour_DatiPerPasso d = CreaDatiPerPasso(n);
    if (d.PassoValido) {
        if (d.PassoNumero <= 0) d.PassoNumero = n;
        FUltimoPassoNumero = n;
    }
    return d;
}

TIstruzioniTour_DatiPerPasso_Factory_Spiaggia::TIstruzioniTour_DatiPerPasso_Factory_Spiaggia(TDimensioniParent a_parentView,
                                                                                             QString a_indirizzoDownloadServer)
    : TIstruzioniTour_DatiPerPasso_FactoryBase(std::move(a_parentView)), FIndirizzoDownloadServer(std::move(a_indirizzoDownloadServer)) {}

TIstruzioniTour_DatiPerPasso TIstruzioniTour_DatiPerPasso_Factory_Spiaggia::CreaDatiPerPasso(int32_t a_passoNumero) {
    TIstruzioniTour_DatiPerPasso d;
    // Tested before the parent view is asked, so a number out of range gives an invalid step
    // instead of the exception for a missing parent.
    if (a_passoNumero < 1 || a_passoNumero > kNumeroDiPassi) return d;
    const QSizeF parent = DimensioniParent();
    const double w = parent.width(), h = parent.height();
    d.PassoValido = true;
    d.PassoNumero = a_passoNumero;
    d.HaPrecedente = a_passoNumero > 1;
    d.HaSuccessivo = a_passoNumero < kNumeroDiPassi;
    d.Dimensioni = QSizeF(225, 300);
    // Half of the 225 width, which centres the callout: a parent 1000 wide gives 387.5.
    d.PosX = float(w / 2 - 112.5);
    switch (a_passoNumero) {
        case 1:
            d.Testo = u"Tocca il calendario per scegliere il periodo di osservazione della spiaggia.\n\n"
                      u"Puoi scegliere un giorno oppure un periodo."_s;
            d.Freccia = 1;
            d.PosY = 50;
            break;
        case 2:
            d.Testo = u"Tocca a lungo il calendario e sposta il dito sul pulsante per selezionare velocemente oggi o stagionale."_s;
            d.Freccia = 1;
            d.PosY = 50;
            break;
        case 3:
            d.Testo = u"Tocca un posto nella spiaggia per selezionarlo.\n\n"
                      u"Puoi vedere chi occupa il posto o accettare una nuova prenotazione."_s;
            d.Freccia = 2;
            // Centred by half the 300 height, then raised by 100: a height of 800 gives 150.
            d.PosY = float(h / 2 - 150 - 100);
            break;
        case 4:
            d.Testo = u"Digita i prezzi dei pacchetti e delle risorse.\n\nPer modificare la spiaggia usa il menu Progetto."_s;
            d.Freccia = 0;
            d.PosY = float(h / 2 - 150);
            break;
        case 5: {
            const QString indirizzo = FIndirizzoDownloadServer.isEmpty() ? TIndirizziProduttore::SitoWeb() : FIndirizzoDownloadServer;
            d.Testo = u"Installa il server di rete su un PC per usare Calvexa su tutti i dispositivi.\n\n"
                      u"Puoi scaricare il server di rete da "_s +
                      indirizzo;
            d.Freccia = 0;
            d.PosY = float(h / 2 - 150);
            break;
        }
        default:
            d.Testo = u"Grazie per aver completato il tour istruzioni.\n\n"
                      u"Puoi visualizzare queste istruzioni in ogni momento, usando il comando nel menu."_s;
            d.Freccia = 0;
            d.PosY = float(h / 2 - 150);
            break;
    }
    return d;
}

double TIstruzioniTour_Geometria::SnapToDevicePixels(double a_valore, double a_scala, double a_offset) {
    // Written as a negation so that a NaN scale also returns the raw value.
    if (!(a_scala > 0)) return a_valore;
    // The 0.0001 lifts products that fall just short of a half: 0.33333 at scale 1.5 gives
    // 0.499995, which then rounds to 1 pixel and returns about 0.6667.
    return std::round((a_valore + a_offset) * a_scala + 0.0001) / a_scala - a_offset;
}
