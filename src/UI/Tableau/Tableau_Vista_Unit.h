#pragma once
// The tableau's page drawn straight from its model: the same table the page writes (the head with
// months and days, repeated where the page repeats it, one row per spot, one cell per run of days)
// with the page's colours and texts, laid out by rows of known height and painted only where it
// shows, so a season of thousands of spots opens at once. A click on a run follows the run's
// address, as a click on the page's cell does; hovering a run shows the page's tooltip.

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Modelli/Elenchi/Tableau_Pagina_Unit.h"

struct TTableau_Costruito;

// What the view draws, made from a build on any thread: the lines of the table in order and each
// spot's runs, with the icons of the spots' kinds.
struct TTableau_Disegno {
    enum class TTipoLinea : uint8_t { Vuota, Mesi, Giorni, Posto };
    struct TLinea {
        TTipoLinea Tipo = TTipoLinea::Posto;
        const TCella* Riga = nullptr;  // Posto: the spot's row of the model
        int32_t Numero = 0;            // Posto: its row number (from 1)
        int32_t PrimaCorsa = 0;        // Posto: its runs in Corse
        int32_t FineCorse = 0;
        int32_t RigheEtichetta = 1;  // Posto: the label's lines
    };
    std::vector<TLinea> Linee;
    std::vector<TTableau_Corsa> Corse;
    std::vector<TTableau_MeseTesta> Mesi;
    std::vector<QString> ClassiGiorni;  // per day of the period
    std::vector<int> NumeriGiorni;      // the day of the month, per day
    int64_t PrimoGiorno = 0;
    QHash<int, QImage> Icone;  // by spot kind, only the kinds whose image file exists

    // Null without a model.
    static std::shared_ptr<const TTableau_Disegno> Da(const TTableau_Costruito& a_built);
};

class TTableau_Vista : public QAbstractScrollArea {
public:
    explicit TTableau_Vista(QWidget* a_parent = nullptr);
    ~TTableau_Vista() override;

    // Shows a build (the drawing made from it); both are held while shown.
    void Mostra(std::shared_ptr<const TTableau_Costruito> a_built, std::shared_ptr<const TTableau_Disegno> a_disegno);
    void Svuota();
    // Scrolls so that the row of that number is the first one showing, as the page scrolls to its anchor.
    void ScorriARiga(int32_t a_numero);

    // The address of a clicked run ("add_booking?..." or "show_booking?...").
    std::function<void(const QString& a_address)> FOnLink;

    // One cell of a line as laid out, in the viewport's coordinates: the column it starts at, its
    // span, its box, the box its text takes, the text, its tooltip and address.
    struct TCellaVista {
        int Colonna = 0;
        int Estensione = 1;
        QRect Rect;
        QRect RectTesto;
        QString Testo;
        QString Suggerimento;
        QString Indirizzo;
    };
    int NumeroLinee() const;
    // The cell covering that column of that line (column 0 the spots' column, then one a day); none
    // where the line has no cell there.
    std::optional<TCellaVista> Cella(int a_linea, int a_colonna) const;
    // The line and column at a point of the viewport; false outside the table.
    bool PuntoACella(QPoint a_p, int& a_linea, int& a_colonna) const;

protected:
    void paintEvent(QPaintEvent* a_e) override;
    void resizeEvent(QResizeEvent* a_e) override;
    bool viewportEvent(QEvent* a_e) override;
    void mousePressEvent(QMouseEvent* a_e) override;
    void mouseReleaseEvent(QMouseEvent* a_e) override;
    void mouseMoveEvent(QMouseEvent* a_e) override;
    void changeEvent(QEvent* a_e) override;

private:
    // Without a_conAltro the tooltip and the address are left empty (what painting needs).
    std::optional<TCellaVista> CellaDisposta(int a_linea, int a_colonna, bool a_conAltro) const;
    int AltezzaLinea(const TTableau_Disegno::TLinea& a_l) const;
    void Disponi();
    void AggiornaBarre();
    int Colonne() const;
    int XColonna(int a_colonna) const;  // in the table's coordinates
    QPoint Origine() const;             // the table's origin in the viewport
    int LineaAllaY(int a_y) const;      // in the table's coordinates; -1 outside

    std::shared_ptr<const TTableau_Costruito> FBuilt;
    std::shared_ptr<const TTableau_Disegno> FDisegno;
    std::vector<int> FY;  // each line's top, then the table's height
    int FAltezzaTesto = 0;
    QString FPremuto;  // the address under the press
};
