#pragma once
// Work split in parts over threads kept for them: how many parts a job of n items is worth, and
// running them with the first part on the calling thread.

#include <cstddef>
#include <functional>

// The parts for a_n items at a_perParte items each: one below twice that, never more than
// a_massimo nor than the processor's threads.
size_t TInParti_Quante(size_t a_n, size_t a_perParte, size_t a_massimo = 4);

// The processor's threads the parts are sized by: the machine's, or those set here (0: the
// machine's again), so that a test runs the parted road on a machine of any size.
int TInParti_Thread();
void TInParti_ImpostaThread(int a_thread);

// Runs a_parte(k) for every k below a_parti: part 0 on the calling thread, the others on threads
// kept for the parts (started when too few wait); a part no thread has taken when the caller's
// own is done runs on the caller too. It returns when every part has ended, and then the first
// part that failed throws its failure.
void TInParti_Esegui(size_t a_parti, const std::function<void(size_t)>& a_parte);
