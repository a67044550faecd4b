// MegaInt arithmetic. Run: build/release/bench/halcyra_bench --benchmark_filter=MegaInt
//
// The operator benchmarks walk arrays of random normalised values, so successive calls are
// independent (the throughput the game sees when it updates many amounts); the "Chain"
// variants feed each result into the next call (latency of one call).
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <random>
#include <string>

#include "game/core/mega_int.hpp"

namespace {

using game::MegaInt;

constexpr std::size_t kValues = 1024;  // a power of two: the index wraps with a mask

struct Inputs {
    std::array<MegaInt, kValues> a;
    std::array<MegaInt, kValues> b;
    std::array<std::string, kValues> texts;
};

const Inputs& Values() {
    static const Inputs inputs = [] {
        Inputs in;
        std::mt19937 rng(12345);
        std::uniform_real_distribution<float> mantissa(1000000.0f, 9999999.0f);
        std::uniform_int_distribution<int> power(1, 100);
        std::uniform_int_distribution<int> gap(-6, 6);
        for (std::size_t i = 0; i < kValues; ++i) {
            in.a[i] = MegaInt(mantissa(rng), power(rng));
            // Powers near a's, so that additions and subtractions really combine mantissas.
            in.b[i] = MegaInt(mantissa(rng), std::max(1, in.a[i].power + gap(rng)));
            if (in.b[i] > in.a[i]) std::swap(in.a[i], in.b[i]);
            const int digits = 1 + static_cast<int>(rng() % 30);
            std::string t(1, static_cast<char>('1' + rng() % 9));
            for (int d = 1; d < digits; ++d) t.push_back(static_cast<char>('0' + rng() % 10));
            in.texts[i] = t;
        }
        return in;
    }();
    return inputs;
}

template <typename Op>
void Binary(benchmark::State& state, Op op) {
    const Inputs& in = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(op(in.a[i], in.b[i]));
        i = (i + 1) & (kValues - 1);
    }
}

void BM_MegaInt_Add(benchmark::State& s) {
    Binary(s, [](MegaInt a, MegaInt b) { return a + b; });
}
void BM_MegaInt_Sub(benchmark::State& s) {
    Binary(s, [](MegaInt a, MegaInt b) { return a - b; });
}
void BM_MegaInt_Mul(benchmark::State& s) {
    Binary(s, [](MegaInt a, MegaInt b) { return a * b; });
}
void BM_MegaInt_Div(benchmark::State& s) {
    Binary(s, [](MegaInt a, MegaInt b) { return a / b; });
}
void BM_MegaInt_Less(benchmark::State& s) {
    Binary(s, [](MegaInt a, MegaInt b) { return a < b; });
}
void BM_MegaInt_GreaterEqual(benchmark::State& s) {
    Binary(s, [](MegaInt a, MegaInt b) { return a >= b; });
}
BENCHMARK(BM_MegaInt_Add);
BENCHMARK(BM_MegaInt_Sub);
BENCHMARK(BM_MegaInt_Mul);
BENCHMARK(BM_MegaInt_Div);
BENCHMARK(BM_MegaInt_Less);
BENCHMARK(BM_MegaInt_GreaterEqual);

// Money accumulating income: each sum depends on the previous one.
void BM_MegaInt_AddChain(benchmark::State& state) {
    const Inputs& in = Values();
    MegaInt total = MegaInt(1000000.0f, 20);
    std::size_t i = 0;
    for (auto _ : state) {
        total = total + in.b[i];
        benchmark::DoNotOptimize(total);
        i = (i + 1) & (kValues - 1);
    }
}
BENCHMARK(BM_MegaInt_AddChain);

// A running product (kept in range by alternating with a division).
void BM_MegaInt_MulChain(benchmark::State& state) {
    const Inputs& in = Values();
    MegaInt x = MegaInt(1234567.0f, 10);
    std::size_t i = 0;
    for (auto _ : state) {
        x = x * in.a[i];
        x = x / in.a[i ^ 1];
        benchmark::DoNotOptimize(x);
        i = (i + 2) & (kValues - 1);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_MegaInt_MulChain);

void BM_MegaInt_ToString(benchmark::State& state) {
    const Inputs& in = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in.a[i].ToString());
        i = (i + 1) & (kValues - 1);
    }
}
BENCHMARK(BM_MegaInt_ToString);

void BM_MegaInt_ToStringSmall(benchmark::State& state) {
    const MegaInt values[4] = {MegaInt(7), MegaInt(999), MegaInt(12345), MegaInt(2500000.0f, 3)};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(values[i].ToString());
        i = (i + 1) & 3;
    }
}
BENCHMARK(BM_MegaInt_ToStringSmall);

void BM_MegaInt_FromText(benchmark::State& state) {
    const Inputs& in = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MegaInt(in.texts[i]));
        i = (i + 1) & (kValues - 1);
    }
}
BENCHMARK(BM_MegaInt_FromText);

// The structure cost curve at level 1000, asked again and again (amortised over the
// table of powers that the first call builds).
void BM_MegaInt_PowerMult_120_115_1000(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(MegaInt::PowerMult(120, 1.15f, 1000));
    }
}
BENCHMARK(BM_MegaInt_PowerMult_120_115_1000);

// Prices and health over many levels and several curves, as the shops and the spawner
// ask for them.
void BM_MegaInt_PowerMult_Mixed(benchmark::State& state) {
    const float factors[4] = {1.15f, 1.53f, 1.65f, 6.5f};
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MegaInt::PowerMult(120, factors[n & 3], n % 2000));
        ++n;
    }
}
BENCHMARK(BM_MegaInt_PowerMult_Mixed);

// The definition without the table: 1000 normalised multiplications, for comparison.
void BM_MegaInt_PowerMult_StepwiseReference(benchmark::State& state) {
    for (auto _ : state) {
        MegaInt p = MegaInt(1);
        const MegaInt f = MegaInt(1.15f);
        for (int i = 0; i < 1000; ++i) p = p * f;
        benchmark::DoNotOptimize(MegaInt(120) * p);
    }
}
BENCHMARK(BM_MegaInt_PowerMult_StepwiseReference);

}  // namespace
