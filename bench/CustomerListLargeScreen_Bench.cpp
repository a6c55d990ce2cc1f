// The large-screen list of 20,000 customer records: one refresh of the grid's rows (the sort by
// last name in the locale's collation, case ignored, the search test per record, the counter and
// the phone texts of every row on show), with no search and with a search that leaves a few
// rows, and one header sort that reverses the order.
#include <benchmark/benchmark.h>

#include <QLocale>
#include <memory>

#include "App/ClientiElenco/CustomerList_LargeScreen_Logic_Unit.h"
#include "Data/CustomersList_Unit.h"
#include "Modelli/Elenchi/GuestsList_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace CustomerListLargeScreen_Bench_detail {

constexpr int kCustomers = 20000;
const char16_t* const kCognomi[] = {u"Rossi", u"Bianchi", u"Esposito", u"Romano", u"Colombo", u"Ricci",
                                    u"Marino", u"Greco", u"Bruno", u"Gallo", u"Conti", u"Àlvarez"};

std::unique_ptr<TCustomerModelList> Customers() {
    auto l = std::make_unique<TCustomerModelList>();
    for (int i = 0; i < kCustomers; ++i) {
        auto c = std::make_unique<TCustomerModel>();
        c->ID = u"{%1}"_s.arg(i);
        c->FirstName = u"Nome%1"_s.arg(i % 997);
        c->LastName = QString::fromUtf16(kCognomi[i % 12]) + QString::number(i % 1013);
        c->Email = u"ospite%1@mare.it"_s.arg(i);
        c->Phone1 = u"333 %1"_s.arg(i);
        if (i % 3 == 0) c->Phone2 = u"0541 %1"_s.arg(i);
        l->Add(std::move(c));
    }
    return l;
}

using T = TCustomerList_LargeScreen_Testi;

int Refresh(TCustomerModelList* a_list, const QString& a_search, T::SortBy a_by, bool a_asc) {
    const QList<TCustomerModel*> rows = T::Righe(a_list, a_search, a_by, a_asc);
    int chars = TGuestsList_Helper::CounterText(int(rows.size()), a_list->Count()).size();
    for (const TCustomerModel* r : rows) chars += T::Telefoni(*r).size();
    return chars;
}

void BM_LargeScreen_Refresh(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto list = Customers();
    const QString search = state.range(0) == 0 ? QString() : u"greco101"_s;
    (void)Refresh(list.get(), QString(), T::SortBy::csb_LastName, true);  // the comparer is made once
    for (auto _ : state) benchmark::DoNotOptimize(Refresh(list.get(), search, T::SortBy::csb_LastName, true));
    state.SetLabel(state.range(0) == 0 ? "all rows" : "search");
}
BENCHMARK(BM_LargeScreen_Refresh)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LargeScreen_HeaderSort(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto list = Customers();
    bool asc = true;
    (void)Refresh(list.get(), QString(), T::SortBy::csb_LastName, asc);
    for (auto _ : state) {
        asc = !asc;
        benchmark::DoNotOptimize(Refresh(list.get(), QString(), T::SortBy::csb_LastName, asc));
    }
}
BENCHMARK(BM_LargeScreen_HeaderSort)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace CustomerListLargeScreen_Bench_detail
