#pragma once
// What the add-booking wizard does with its customer pages: the copy of a guest chosen in the
// customer list into the booking being built, the customer list shown over the wizard, and the
// tab change between the purchase page, the customer step and the guests step, which keeps the
// booking in step with both steps and with the wizard's quick guest-name edit.
//
// The wizard frame gives the pages and the edit it owns and two callbacks; everything else is
// here, so the wizard only forwards its tab change and its "Elenco clienti" button.

#include <QObject>
#include <QPointer>
#include <functional>

class QLineEdit;
class QWidget;
class TFrame_AddBooking_ClientiElenco;
class TFrame_Prenotazione_Aggiungi_Phone_Cliente;
class TFrame_Prenotazione_Aggiungi_Phone_NumPersone;
class TPrenotazione;

// Copies the guest of a chosen booking into the booking being built: id, name, telephone,
// e-mail, kind, flags and the whole customer record. The purchases are not touched.
void AggiungiPrenotazione_Cliente_CopiaDaPrenotazione(TPrenotazione* a_dest, const TPrenotazione* a_src);

enum class TAggiungiPrenotazione_Scheda_Enum { tsPOS, tsCliente, tsNumeroPersone };

class TAggiungiPrenotazione_PassiCliente : public QObject {
    Q_OBJECT
public:
    struct TAmbiente {
        QWidget* Host = nullptr;        // the wizard: hosts the customer list
        QWidget* tiCliente = nullptr;   // the customer step's page
        QWidget* tiNumeroPersone = nullptr;
        QLineEdit* edtGuestName = nullptr;
        std::function<TPrenotazione*()> Booking;    // FPO_InEditazione
        std::function<void()> AggiornaTotali;       // the wizard's totals
        std::function<void()> MostraOverlay;        // the overlay behind pop-ups
        std::function<void()> NascondiOverlay;
    };

    explicit TAggiungiPrenotazione_PassiCliente(TAmbiente a_amb, QObject* a_parent = nullptr);
    ~TAggiungiPrenotazione_PassiCliente() override;

    // The wizard's tab changed to a_scheda: the change runs 60 ms later.
    void tcChange(TAggiungiPrenotazione_Scheda_Enum a_scheda);
    // The change itself.
    void CambioScheda(TAggiungiPrenotazione_Scheda_Enum a_scheda);
    // "Elenco clienti": the list 80 ms later; a second tap meanwhile does nothing.
    void sbtnElencoClientiClick();
    // The customer list's choice.
    void Cliente_CopiaDaPrenotazione(const TPrenotazione* a_src);
    // Copies the steps into the booking as the save needs it.
    void SalvaPassiNelModello(TAggiungiPrenotazione_Scheda_Enum a_attiva);
    // A new set-up of the wizard: the steps let go of the earlier booking and the list is closed.
    void Reset();
    void PrimaDiChiamareFree();
    // The guest-name edit is being written from a chosen guest: the wizard does not react.
    bool IgnoraEditNome() const { return FIgnoraEditNome; }

    TFrame_Prenotazione_Aggiungi_Phone_Cliente* ViewCliente() const;
    TFrame_Prenotazione_Aggiungi_Phone_NumPersone* ViewNumeroDiPersone() const;
    TFrame_AddBooking_ClientiElenco* ViewElencoClienti() const;
    bool ElencoClientiVisibile() const { return FElencoVisibile; }

private:
    void SalvaCliente();
    void SalvaNumeroPersone();
    void NomeDaEdit();
    bool View_SelectExistingCustomer_CreateIfNecessary();
    void View_ElencoClienti_Show();
    void View_ElencoClienti_Hide();

    TAmbiente FAmb;
    QPointer<TFrame_Prenotazione_Aggiungi_Phone_Cliente> FView_Cliente;
    QPointer<TFrame_Prenotazione_Aggiungi_Phone_NumPersone> FView_NumeroDiPersone;
    QPointer<TFrame_AddBooking_ClientiElenco> FView_ElencoClienti;
    bool FButtonClickTimer_CustomerList = false;
    bool FElencoVisibile = false;
    bool FIgnoraEditNome = false;
};
