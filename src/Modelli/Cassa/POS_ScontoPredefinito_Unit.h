#pragma once
// Discounts on an amount: the fixed predefined percentages offered to the operator, and the
// arithmetic that turns one entry (a percentage, an amount off, or the discounted price) into the
// whole discount. Products and quotients are kept to 0.0001, ties to even (the Currency rules).

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"

// Ordinals are stored: never reorder.
enum class TApplicaScontoModo_Enum : int32_t { smPredefinito = 0, smPercentuale = 1, smValore = 2 };

// What the operator chose for an amount.
struct TApplicaSconto_Risultato {
    QString Testo;
    Currency ImportoDaScontare;
    bool RisultatoOK = false;
    TApplicaScontoModo_Enum ScontoApplicatoModo = TApplicaScontoModo_Enum::smPredefinito;
    Currency PercentualeDelloSconto;
    Currency ValoreDelloSconto;
    Currency ImportoScontato;
};

// The request of the discount selection.
struct TApplicaSconto_Parametri {
    TApplicaScontoModo_Enum ScontoModo = TApplicaScontoModo_Enum::smPredefinito;
    bool ScontoEsiste = false;  // a discount is applied already: "Rimuovi" is offered
    QString Testo;              // what the amount is (its caption)
    Currency Importo;           // the amount to discount
};

class TScontoPredefinito {
public:
    // Takes the next number of a process-wide counter (1, 2, 3...; never reset).
    explicit TScontoPredefinito(Currency a_perc);
    int32_t ViewModelId() const { return FViewModelId; }
    Currency Perc() const { return FPerc; }
    // "10 %", "2,5 %".
    QString GetDisplayTextShort() const;

private:
    int32_t FViewModelId;
    Currency FPerc;
};

class TScontoPredefinito_List {
public:
    void Add(std::unique_ptr<TScontoPredefinito> a_sconto);
    int Count() const { return int(FList.size()); }
    QList<TScontoPredefinito*> ToArray() const;
    // The first with that id, or null.
    TScontoPredefinito* Trova(int32_t a_viewModelId) const;

private:
    std::vector<std::unique_ptr<TScontoPredefinito>> FList;
};

struct TScontoPredefinito_Repository {
    TScontoPredefinito_Repository() = delete;
    // 3, 5, 10 and 15 %, new objects each time; nothing is stored.
    static std::unique_ptr<TScontoPredefinito_List> ReadAll();
};

// The three ways of computing a discount, and the removal. Every result carries the request's
// text and amount and the given mode; a failed step (an amount of 0 to divide by, an overflow)
// leaves RisultatoOK false.
struct TApplicaSconto_Calcolo {
    TApplicaSconto_Calcolo() = delete;
    static TApplicaSconto_Risultato DaPercentuale(const TApplicaSconto_Parametri& a_params, TApplicaScontoModo_Enum a_modo,
                                                  Currency a_perc);
    static TApplicaSconto_Risultato DaValore(const TApplicaSconto_Parametri& a_params, TApplicaScontoModo_Enum a_modo,
                                             Currency a_valore);
    static TApplicaSconto_Risultato DaPrezzoScontato(const TApplicaSconto_Parametri& a_params,
                                                     TApplicaScontoModo_Enum a_modo, Currency a_prezzo);
    // No discount: the amount unchanged, RisultatoOK set.
    static TApplicaSconto_Risultato Rimuovi(const TApplicaSconto_Parametri& a_params);

    // An entry the operator typed: a percentage from 0 to 100; an amount or price from 0 up to
    // the amount. False for text that does not read as a number or lies outside.
    [[nodiscard]] static bool LeggiPercentuale(const QString& a_text, Currency& a_perc);
    [[nodiscard]] static bool LeggiImporto(const QString& a_text, Currency a_importoMax, Currency& a_valore);
};
