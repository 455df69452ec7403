/*
 * Holds the sample values in two forms, the calls that write them and the entries expected back,
 * plus the comparison between the two. A sample added to WriteSampleValues needs its counterpart
 * in SampleEntries, at the place its key sorts to, because SameEntries compares position by
 * position. The two forms differ on purpose where the store changes what it was given, as with
 * negative zero and the retyped key.
 */
#include "PrefsSamples.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>

namespace prefs_test {

using engine::PrefEntry;

namespace {

// Gives the string's size and not its text, since one sample is 100,000 characters long and
// another contains a NUL.
std::string Describe(const PrefEntry& e) {
    std::ostringstream out;
    out << '"' << e.key << "\" type " << static_cast<int>(e.type) << " int " << e.intValue << " float " << e.floatValue
        << " string of " << e.stringValue.size() << " bytes";
    return out.str();
}

// Plain == would fail NaN against itself and accept -0 as +0. Any two NaNs match here, whatever
// their bits; other values must match bit for bit, so 0.0f and -0.0f differ in the sign bit.
bool SameFloat(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The value fields not set here keep PrefEntry's defaults. SameEntries compares those too, so the
// store's entries must leave unused fields at the same defaults.
PrefEntry IntEntry(std::string key, int value) {
    PrefEntry e;
    e.key = std::move(key);
    e.type = PrefEntry::Type::Int;
    e.intValue = value;
    return e;
}

PrefEntry FloatEntry(std::string key, float value) {
    PrefEntry e;
    e.key = std::move(key);
    e.type = PrefEntry::Type::Float;
    e.floatValue = value;
    return e;
}

PrefEntry StringEntry(std::string key, std::string value) {
    PrefEntry e;
    e.key = std::move(key);
    e.type = PrefEntry::Type::String;
    e.stringValue = std::move(value);
    return e;
}

}  // namespace

void WriteSampleValues(engine::PreferencesStore& store) {
    store.SetInt("coins", 1250);
    store.SetInt("int.max", INT_MAX);
    store.SetInt("int.min", INT_MIN);
    store.SetInt("zero", 0);
    store.SetFloat("volume", 0.1f);
    store.SetFloat("float.max", std::numeric_limits<float>::max());
    store.SetFloat("float.tiny", std::numeric_limits<float>::denorm_min());
    store.SetFloat("float.negzero", -0.0f);
    store.SetFloat("float.inf", -std::numeric_limits<float>::infinity());
    store.SetFloat("float.nan", std::numeric_limits<float>::quiet_NaN());
    store.SetString("empty", "");
    store.SetString("unicode", "Ünïcødé ✓ 日本語 🦊");
    // The length is given because a string built from the bare literal would stop at the NUL and
    // hold only "a".
    store.SetString("nul inside", std::string("a\0b", 3));
    store.SetString("long", std::string(100000, 'x'));
    // Quotes and SQL in both key and value would break or alter a statement made by pasting text
    // together.
    store.SetString("'; DROP TABLE prefs; --", "Robert'); DELETE FROM prefs; --");
    store.SetString("\"double\" and 'single' quotes", "?1 ?2 :name @x $y");
    store.SetInt("", 7);
    // Overwritten with another type before the flush: only the last value counts.
    store.SetString("retyped", "old");
    store.SetFloat("retyped", 2.5f);
}

// Sorted by the bytes of the key: the empty key first, then the double quote (0x22), the single
// quote (0x27) and the letters. The 19 writes leave 18 entries because "retyped" is written twice.
std::vector<PrefEntry> SampleEntries() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {
        IntEntry("", 7),
        StringEntry("\"double\" and 'single' quotes", "?1 ?2 :name @x $y"),
        StringEntry("'; DROP TABLE prefs; --", "Robert'); DELETE FROM prefs; --"),
        IntEntry("coins", 1250),
        StringEntry("empty", ""),
        FloatEntry("float.inf", -inf),
        FloatEntry("float.max", std::numeric_limits<float>::max()),
        FloatEntry("float.nan", std::numeric_limits<float>::quiet_NaN()),
        // Negative zero is kept as plain zero.
        FloatEntry("float.negzero", 0.0f),
        FloatEntry("float.tiny", std::numeric_limits<float>::denorm_min()),
        IntEntry("int.max", INT_MAX),
        IntEntry("int.min", INT_MIN),
        StringEntry("long", std::string(100000, 'x')),
        StringEntry("nul inside", std::string("a\0b", 3)),
        FloatEntry("retyped", 2.5f),
        StringEntry("unicode", "Ünïcødé ✓ 日本語 🦊"),
        FloatEntry("volume", 0.1f),
        IntEntry("zero", 0),
    };
}

bool SameEntries(const std::vector<PrefEntry>& a, const std::vector<PrefEntry>& b, std::string* difference) {
    // Checked first, which also keeps b[i] in range in the loop below.
    if (a.size() != b.size()) {
        *difference = std::to_string(a.size()) + " entries vs " + std::to_string(b.size());
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const PrefEntry &x = a[i], &y = b[i];
        // Every field is compared whatever the type, so a stale value left in an unused field
        // counts as a difference.
        if (x.key != y.key || x.type != y.type || x.intValue != y.intValue || !SameFloat(x.floatValue, y.floatValue) ||
            x.stringValue != y.stringValue) {
            *difference = Describe(x) + " vs " + Describe(y);
            return false;
        }
    }
    return true;
}

}  // namespace prefs_test
