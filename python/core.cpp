// travik._core: the core's scenes, planners, test sets and experiments for Python. The module
// speaks English; the core keeps its Czech names. The Python package travik (travik/__init__.py)
// gives it its final shape.

#include "Benchmark.h"
#include "Clock.h"
#include "Dotaz.h"
#include "Errors.h"
#include "Experiment.h"
#include "GrafStromu.h"
#include "Json.h"
#include "Mapy.h"
#include "ParametryTestu.h"
#include "Planovace.h"
#include "Popis.h"
#include "Random.h"
#include "RecordFile.h"
#include "Sha256.h"
#include "UserInterface.h"
#include "Vysledky.h"
#include "Vystup.h"
#include "uCaseGraph.h"
#include "uDruhRobota.h"
#include "uMovingAi.h"
#include "uRos.h"
#include "uSvg.h"
#include "uTests.h"
#include "uVystupCesty.h"

#include <pybind11/functional.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace py = pybind11;

namespace {

// --- Keyword values -------------------------------------------------------------------------

std::string NazevTypu(const py::handle& h) {
    return py::type::of(h).attr("__name__").cast<std::string>();
}

// The value of the keyword jmeno as T, as pybind11 converts it; else a TypeError that names the
// keyword and what it takes (co).
template <class T> T Hodnota(const py::handle& h, const std::string& jmeno, const char* co) {
    // pybind11 converts with implicit conversions on, so the integer 3 passes where a double is
    // wanted. A text does not, and its bare cast_error is replaced by a sentence such as "seed
    // takes an integer, not str".
    try {
        return h.cast<T>();
    } catch (const py::cast_error&) {
        throw py::type_error(jmeno + " takes " + co + ", not " + NazevTypu(h));
    }
}

// A planner's seed, in the range of the window's "Semínko:".
std::uint64_t Seminko(const py::handle& h) {
    // The range comes from the test bench's own description, so query(), the case graph and the
    // benchmark accept the same seeds as the experiments do.
    const TParametr<TParametryTestu>& p =
        *PopisParametruTestu().Parametr(&TParametryTestu::seminko);
    // Read as a double because the description checks doubles. The message still asks for an
    // integer, which is what the caller should pass.
    const double v = Hodnota<double>(h, "seed", "an integer");
    if (!p.Prijme(v)) {
        throw py::value_error(ZpravaORozsahu("seed", p.PopisRozsahu()));
    }
    // Converted after the range check and not before it: turning a negative or too large double
    // into an unsigned integer is undefined in C++.
    return static_cast<std::uint64_t>(v);
}

// --- Parameters -----------------------------------------------------------------------------

// Sets the members of s named by the keyword arguments kw (each entry's name in files and JSON,
// after the prefix; of the entries jen alone, when given), checked against the description's
// ranges; the used ones leave kw.
template <class S>
void NastavParametry(const TPopisParametru<S>& popis, S& s, py::dict& kw,
                     const std::string& predpona = "",
                     std::type_identity_t<std::span<const TClenParametru<S>>> jen = {}) {
    // The loop goes over the description and not over kw, so a keyword the description doesn't
    // know is simply left in kw. ZadneDalsi, called once all readers have had their turn, refuses
    // what remains.
    for (const TParametr<S>& p : popis.pole) {
        if (!JedenZ(p, jen)) {
            continue;
        }
        // The same description can serve several groups of keywords because the prefix keeps them
        // apart: an entry with the key "x" is read from "ga_x" under the prefix "ga_" and from "x"
        // under none.
        const std::string jmeno = predpona + std::string(p.klic);
        const py::str klic(jmeno);
        if (!kw.contains(klic)) {
            // A keyword not given leaves the member as the caller prepared it, so s must hold its
            // defaults before this call.
            continue;
        }
        // Holds a reference of its own, since kw[klic] is a lazy accessor and the next line
        // removes the entry from the dictionary.
        const py::object hodnota = kw[klic];
        PyDict_DelItem(kw.ptr(), klic.ptr());
        // p.clen is a variant of member pointers. The visit picks the member's real type at
        // compile time, and that type decides both the conversion and the text of the error.
        std::visit(
            [&](auto clen) {
                using T = std::remove_cvref_t<decltype(s.*clen)>;
                if constexpr (std::is_same_v<T, bool>) {
                    s.*clen = Hodnota<bool>(hodnota, jmeno, "True or False");
                } else if constexpr (std::is_same_v<T, char>) {
                    const auto text = Hodnota<std::string>(hodnota, jmeno, "a one-letter text");
                    // The size counts UTF-8 bytes, so a single accented letter has size 2 and is
                    // refused, as is an empty text. The size is tested first, so text[0] is read
                    // from a text of exactly one byte.
                    if (text.size() != 1 || !p.Prijme(text[0])) {
                        throw py::value_error(ZpravaORozsahu(jmeno, p.PopisRozsahu()));
                    }
                    s.*clen = text[0];
                } else {
                    // An int member is read as a double too. The description then sees the number
                    // as it was given, for example 2.5, and not the 2 that a conversion to int
                    // would have made of it.
                    const auto v = Hodnota<double>(
                        hodnota, jmeno, std::is_same_v<T, int> ? "an integer" : "a number");
                    if (!p.Prijme(v)) {
                        throw py::value_error(ZpravaORozsahu(jmeno, p.PopisRozsahu()));
                    }
                    // For an int member this cast drops any fraction and needs a value that fits
                    // the type, so it must stay below the range check.
                    s.*clen = static_cast<T>(v);
                }
            },
            p.clen);
    }
}

// The entries of a description as Python dictionaries: name, default, range, unit, caption,
// help; what the package's docstrings and travik.parameters() show.
template <class S>
py::list PopisProPython(const TPopisParametru<S>& popis, const std::string& predpona = "",
                        std::type_identity_t<std::span<const TClenParametru<S>>> jen = {}) {
    // The defaults are read from a fresh default structure through the same member pointers
    // NastavParametry writes through, so what Python shows and what a call starts from have one
    // source.
    const S vychozi = popis.Vychozi();
    py::list seznam;
    for (const TParametr<S>& p : popis.pole) {
        if (!JedenZ(p, jen)) {
            continue;
        }
        py::dict d;
        d["name"] = predpona + std::string(p.klic);
        std::visit(
            [&](auto clen) {
                using T = std::remove_cvref_t<decltype(vychozi.*clen)>;
                // A char member has its allowed letters under "choices", and its default goes out
                // as a one-letter text, the form NastavParametry accepts back.
                if constexpr (std::is_same_v<T, char>) {
                    d["default"] = std::string(1, vychozi.*clen);
                    d["choices"] = std::string(p.hodnoty);
                } else {
                    d["default"] = vychozi.*clen;
                }
                // Bool and char members get no range keys, so Python code reading these
                // dictionaries must not expect "minimum" and "maximum" in each of them.
                if constexpr (std::is_same_v<T, double> || std::is_same_v<T, int>) {
                    d["range"] = p.PopisRozsahu();
                    d["minimum"] = p.rozsah.od;
                    d["maximum"] = p.rozsah.do_;
                }
            },
            p.clen);
        d["unit"] = std::string(p.jednotka);
        d["caption"] = std::string(p.popisek);
        d["help"] = std::string(p.napoveda);
        seznam.append(d);
    }
    return seznam;
}

// Copies the keywords into a dictionary the readers may empty. Each reader removes what it uses,
// and this is how ZadneDalsi can recognise an unexpected keyword at the end.
py::dict Slovnik(const py::kwargs& kw) {
    py::dict d;
    for (const auto& [k, v] : kw) {
        d[k] = v;
    }
    return d;
}

// Positional arguments as the keywords of the entries jen in their order, into kw.
template <class S>
void PozicniParametry(const py::args& args, py::dict& kw, const TPopisParametru<S>& popis,
                      std::type_identity_t<std::span<const TClenParametru<S>>> jen,
                      const std::string& kde) {
    // The names are gathered in the order of the description's entries, not in the order jen lists
    // them. Reordering the description therefore changes what a positional argument means to
    // Python callers.
    std::vector<std::string> jmena;
    for (const TParametr<S>& p : popis.pole) {
        if (JedenZ(p, jen)) {
            jmena.emplace_back(p.klic);
        }
    }
    // Checked before the loop, which indexes jmena by the position of the argument.
    if (args.size() > jmena.size()) {
        throw py::type_error(kde + "() takes at most " + std::to_string(jmena.size()) +
                             " parameters after its named ones");
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The same rule as Python's own for a value given both by position and by name. Without it
        // the positional one would silently replace the keyword.
        if (kw.contains(jmena[i])) {
            throw py::type_error(kde + "() got multiple values for argument '" + jmena[i] + "'");
        }
        // From here a positional value is an ordinary keyword. NastavParametry later checks its
        // type and range and names it in the error, just as if it had been written out.
        kw[py::str(jmena[i])] = args[i];
    }
}

// Must come after all the functions that take keywords out of kw, or it would refuse valid ones.
// With several left over it names the first in the dictionary's order.
void ZadneDalsi(const py::dict& kw, const std::string& kde) {
    if (py::len(kw) != 0) {
        throw py::type_error(kde + "() got an unexpected keyword argument '" +
                             py::str(kw.begin()->first).cast<std::string>() + "'");
    }
}

// The dimensions of the robot's kind from the keywords named by the description's keys after
// predpona, checked against their ranges; the used ones leave kw, the rest keep their defaults.
TRozmeryRobota RozmeryRobota(const TDruhRobota& druh, py::dict& kw, const std::string& predpona) {
    // Starts from the default dimensions. SRozmery hands the lambda the description and the
    // matching part of r for the given kind, so the same code serves each kind without knowing its
    // members.
    TRozmeryRobota r;
    SRozmery(druh, r,
             [&](const auto& popis, auto& cast) { NastavParametry(popis, cast, kw, predpona); });
    return r;
}

// The dimensions as Python keywords: each key after predpona and its value.
py::dict SlovnikRozmeru(const TDruhRobota& druh, const TRozmeryRobota& r,
                        const std::string& predpona) {
    // The reverse of RozmeryRobota: with the same kind and prefix, the dictionary made here can be
    // read back into equal dimensions. Pickling a test set relies on it with an empty prefix.
    py::dict d;
    SRozmery(druh, r, [&](const auto& popis, const auto& cast) {
        for (const auto& p : popis.pole) {
            std::visit([&](auto m) { d[py::str(predpona + std::string(p.klic))] = cast.*m; },
                       p.clen);
        }
    });
    return d;
}

// The robot's keywords of a call that takes the robot's kind by name: its dimensions.
const char* const predponaRobota = "robot_";

// The robot's keywords of any kind's dimensions, for a call whose kind comes from a test set it
// reads; the used ones leave kw, and the run checks them against the set's kind.
TZadaneRozmery ZadaneRozmery(py::dict& kw) {
    // SRozmery needs dimensions to walk over, but the lambda ignores that argument. The object
    // serves just to reach the descriptions, and its values are not used.
    static const TRozmeryRobota vychozi;
    TZadaneRozmery dane;
    // The kind is not known yet, so the keys of all kinds are tried. A key that two kinds share is
    // taken at the first one and is gone from kw when the second looks for it.
    for (const TDruhRobota& druh : DruhyRobotu()) {
        SRozmery(druh, vychozi, [&](const auto& popis, const auto&) {
            for (const auto& p : popis.pole) {
                const std::string klic(p.klic);
                const py::str jmeno(predponaRobota + klic);
                if (kw.contains(jmeno)) {
                    // Stored under the key without "robot_". Here the value is only checked to be
                    // a number, because its range depends on the kind, which the test set decides.
                    dane[klic] = Hodnota<double>(kw[jmeno], jmeno, "a number");
                    PyDict_DelItem(kw.ptr(), jmeno.ptr());
                }
            }
        });
    }
    return dane;
}

// --- Runs -----------------------------------------------------------------------------------

// The services the core calls during one call from Python, installed on the calling thread (and
// so on the run's workers) for that call alone: messages are kept for Python's warnings or an
// exception, the state goes to the progress callback, Ctrl+C stops the run through the run
// control. Called without the GIL; takes it only for the moment it needs Python.
class TRozhraniPythonu final : public TUserInterface {
public:
    // With None for prubeh there is no callback, but Ctrl+C is still watched, since ReportProgress
    // then falls back to ProcessMessages.
    explicit TRozhraniPythonu(py::object prubeh = py::none()) : prubeh_(std::move(prubeh)) {}

    // The two-thread search's workers may raise messages too.
    void ShowMessage(const std::string& text) override {
        // Guards zpravy while workers run. VyvolejZachycene and Varuj take no lock, which is why
        // SRozhranim calls them after telo has returned.
        const std::lock_guard zamek(zamekZprav_);
        zpravy.push_back(text);
    }
    // Questions of the core get the answer no, because a call from Python has no window to ask in.
    // A file dialog likewise ends as if it had been cancelled.
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    bool Confirm(const std::string&) override { return false; }
    bool OpenFileDialog(const std::string&, std::string&) override { return false; }
    bool SaveFileDialog(const std::string&, std::string&) override { return false; }
    void ProcessMessages() override {
        // Taking the GIL also works on a thread that already holds it, so the same method serves
        // the long runs of BezGil and the short calls of SVarovanim.
        const py::gil_scoped_acquire gil;
        // PyErr_CheckSignals runs Python's pending signal handlers and returns nonzero when one
        // raised, as Ctrl+C does. Once an exception is held, no more are looked for, so the first
        // one is what the caller gets.
        if (!vyjimka_ && PyErr_CheckSignals() != 0) {
            Zachyt();
        }
    }
    void RunStarted(const std::string&) override {}
    void ReportProgress(const TStavBehu& stav) override {
        // Comparing with None needs no Python call, so a run without a callback does not build the
        // state dictionary at each report.
        if (prubeh_.is_none()) {
            ProcessMessages();
            return;
        }
        const py::gil_scoped_acquire gil;
        // The run ends some time after RequestStop, not at once, and may report again until then.
        // The callback that has failed is not called in the meantime.
        if (vyjimka_) {
            return;
        }
        try {
            prubeh_(StavProPython(stav));
            if (PyErr_CheckSignals() != 0) {
                Zachyt();
            }
        } catch (py::error_already_set& e) {
            // The error is kept instead of being thrown through the core's frames. RequestStop
            // asks the run to end in its ordinary way, and SRozhranim raises the kept error
            // afterwards.
            vyjimka_ = std::make_unique<py::error_already_set>(std::move(e));
            RequestStop();
        }
    }
    void RunEnded() override {}
    void ReportSample(const TGrafBehu& graf, std::string_view rada, double x, double y) override {
        // Both levels of the map are made on first use. The points of one series stay in the order
        // in which they were reported.
        auto& body = vzorky[std::string(graf.nazev)][std::string(rada)];
        body.emplace_back(x, y);
        // try_emplace keeps the captions of the first sample of a chart and does nothing for the
        // later ones.
        osy.try_emplace(graf.nazev, graf.osaX, graf.osaY);
    }

    // Raises what stopped the run (Ctrl+C, an error of the callback). With the GIL.
    void VyvolejZachycene() {
        // The pointer is emptied by the move, so the error is raised once. restore() puts it back
        // as Python's current error, and the new error_already_set picks it up from there with its
        // traceback.
        if (vyjimka_) {
            auto e = std::move(vyjimka_);
            e->restore();
            throw py::error_already_set();
        }
    }

    // The messages as Python's warnings. With the GIL, once the call's workers have ended.
    void Varuj() const {
        // When Python is set to turn warnings into errors, warn itself raises. The first message
        // then ends the call with an exception, and the later ones are not given.
        py::module_ warnings = py::module_::import("warnings");
        for (const std::string& zprava : zpravy) {
            warnings.attr("warn")(zprava);
        }
    }

    // Messages of the core in the order they arrived. PridejPrekazkuZPythonu and Prikaz read them
    // directly, to make an error out of what would otherwise be warnings.
    std::vector<std::string> zpravy;
    // Samples by the chart's name, then by the series' name, each series a list of x, y pairs.
    // Vzorky turns them into arrays once the run is over.
    std::map<std::string, std::map<std::string, std::vector<std::pair<double, double>>>> vzorky;
    std::map<std::string, std::pair<std::string, std::string>> osy; // of each chart: x, y

private:
    // The state as the package's RunState takes it: the core's texts and the watched value as a
    // number of its own (the tree's nodes for the tree searches).
    static py::dict StavProPython(const TStavBehu& stav) {
        py::dict d;
        d["name"] = stav.nazev;
        d["state"] = stav.popis;
        d["elapsed"] = stav.uplynulo;
        d["limit"] = stav.limit;
        // The chart is recognised by the address of the core's own object, not by its name. For
        // another chart the watched value is no node count, so "nodes" is None and the number is
        // found under "value".
        d["nodes"] = stav.graf == &grafVelikostiStromu
                         ? py::object(py::int_(std::llround(stav.hodnota)))
                         : py::object(py::none());
        // stav.graf may be null. The chart, its series and its value are then None together. The
        // casts to py::object give both branches of each conditional a common type.
        d["chart"] = stav.graf != nullptr ? py::object(py::str(stav.graf->nazev)) : py::none();
        d["series"] = stav.graf != nullptr ? py::object(py::str(stav.rada)) : py::none();
        d["value"] = stav.graf != nullptr ? py::object(py::float_(stav.hodnota)) : py::none();
        return d;
    }

    void Zachyt() {
        // The default constructor takes Python's current error and clears it. It must therefore be
        // called with the GIL and with an error set, as after a nonzero PyErr_CheckSignals.
        vyjimka_ = std::make_unique<py::error_already_set>();
        RequestStop();
    }

    // Covers zpravy alone. The held exception is written with the GIL instead.
    std::mutex zamekZprav_;
    py::object prubeh_;
    // The first exception of the call, or null. Destroying it touches Python objects, so the whole
    // object has to be destroyed with the GIL held.
    std::unique_ptr<py::error_already_set> vyjimka_;
};

// rozhrani installed on the calling thread while it lives; what was there before comes back.
class TInstalace {
public:
    // InstallUserInterface returns what was installed before, which makes nesting possible: an
    // inner call puts back the outer call's interface and not an empty one.
    explicit TInstalace(TUserInterface& ui) : predchozi_(InstallUserInterface(&ui)) {}
    // Runs when an exception leaves the block as well, so no pointer to a destroyed interface
    // stays installed. For the same reason the interface must be declared before its TInstalace.
    ~TInstalace() { InstallUserInterface(predchozi_); }
    // A copy would put the previous interface back twice, the second time perhaps over a newer
    // one.
    TInstalace(const TInstalace&) = delete;
    TInstalace& operator=(const TInstalace&) = delete;

private:
    TUserInterface* predchozi_;
};

// Runs telo with rozhrani installed, without the GIL when it may run long, then raises what
// stopped it (Ctrl+C, an error of the callback) and gives its messages to Python's warnings, never
// to the process's standard error, which a notebook does not show. The core's file errors become
// travik.FileError.
template <class F> auto SRozhranim(TRozhraniPythonu& rozhrani, bool uvolnitGil, F&& telo) {
    using R = std::invoke_result_t<F>;
    // Keeps the result beyond the inner block, so that the GIL is back before anything is raised
    // or returned. An optional of void does not exist, so for such a telo a bool stands in its
    // place.
    std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> vysledek;
    {
        // Declared before the GIL's release, so on leaving the block the GIL is taken again first
        // and the former interface comes back second. This holds for an exception from telo too.
        const TInstalace instalace(rozhrani);
        // The release is an object whose lifetime is the effect. The optional allows it to be
        // created for long runs alone and still end with the block.
        std::optional<py::gil_scoped_release> bez;
        if (uvolnitGil) {
            bez.emplace();
        }
        if constexpr (std::is_void_v<R>) {
            telo();
            vysledek.emplace(true);
        } else {
            vysledek.emplace(telo());
        }
    }
    // A stopped run raises here, and its result and messages are dropped. The order matters: a
    // warning should not come ahead of the exception that ended the call.
    rozhrani.VyvolejZachycene();
    rozhrani.Varuj();
    if constexpr (!std::is_void_v<R>) {
        // R is the type telo returns by value. Moving it out lets scenes and paths that own their
        // parts through unique_ptr pass without a copy.
        return std::move(*vysledek);
    }
}

// A planner's run: long, so other Python threads go on meanwhile.
template <class F> auto BezGil(TRozhraniPythonu& rozhrani, F&& telo) {
    // telo runs without the GIL, so it must not create, read or release Python objects. Callers
    // convert their arguments to core types beforehand and build their dictionaries afterwards.
    return SRozhranim(rozhrani, true, std::forward<F>(telo));
}

// A short call of the core, with the GIL.
template <class F> auto SVarovanim(F&& telo) {
    // The GIL stays held, so here telo may use Python objects and throw pybind11's exceptions, as
    // from_poses does. Other Python threads wait meanwhile, hence its use for short work.
    TRozhraniPythonu rozhrani;
    return SRozhranim(rozhrani, false, std::forward<F>(telo));
}

// --- Scenes ---------------------------------------------------------------------------------

// A scene in memory and the file it came from or went to (none once it is changed).
struct TScenaPythonu {
    std::unique_ptr<TScene> scena;
    // An empty text means that the scene in memory corresponds to no file. Dotaz passes both this
    // name and the scene itself to the query.
    std::string soubor;

    const TScene& Cti() const { return *scena; }
    // The way to the scene for a caller that changes it. Work that may still be refused is done
    // first, so that a failed change doesn't lose the file's name.
    TScene& Zmen() {
        soubor.clear();
        return *scena;
    }
};

// An empty scene of a size the scene file holds, so that a scene made here can be saved and loaded.
TScenaPythonu PrazdnaScena(double sirka, double vyska) {
    // The bounds are the core's own constants, used here to word the message. PlatnyRozmerSceny
    // decides, so the two have to agree.
    const TRozsah rozmer{nejmensiRozmerSceny, nejvetsiRozmerSceny};
    for (const auto& [nazev, v] : {std::pair{"width", sirka}, {"height", vyska}}) {
        if (!PlatnyRozmerSceny(v)) {
            throw py::value_error(ZpravaORozsahu(nazev, rozmer.Popis()));
        }
    }
    return TScenaPythonu{std::make_unique<TScene>(sirka, vyska), ""};
}

// A start or goal the scene file can hold, so that the scene saved can be loaded.
TBod BodSceny(const char* nazev, std::pair<double, double> p) {
    const TBod b{p.first, p.second};
    if (!PlatnyBod(b)) {
        throw py::value_error(ZpravaORozsahu(nazev, "z konečných čísel nejvýše 1e9"));
    }
    return b;
}

py::array_t<double> PoleBodu(std::span<const TBod> body) {
    // The array owns its memory and the points are copied into it. Writing to it in Python does
    // not move the scene's vertices; that takes an assignment or a call such as replace_obstacle.
    py::array_t<double> a({static_cast<py::ssize_t>(body.size()), py::ssize_t{2}});
    auto m = a.mutable_unchecked<2>();
    for (std::size_t i = 0; i < body.size(); ++i) {
        m(static_cast<py::ssize_t>(i), 0) = body[i].x;
        m(static_cast<py::ssize_t>(i), 1) = body[i].y;
    }
    return a;
}

std::vector<TBod>
BodyZPythonu(const py::array_t<double, py::array::c_style | py::array::forcecast>& a) {
    // The element access below does not check its indices, so the shape must be settled here. An
    // array of shape 0 x 2 gives no points, while a plain empty list becomes one-dimensional and
    // is refused.
    if (a.ndim() != 2 || a.shape(1) != 2) {
        throw py::value_error("points must be an N x 2 array of (x, y)");
    }
    std::vector<TBod> body;
    const auto m = a.unchecked<2>();
    for (py::ssize_t i = 0; i < a.shape(0); ++i) {
        body.push_back({m(i, 0), m(i, 1)});
    }
    return body;
}

using TPolePythonu = py::array_t<double, py::array::c_style | py::array::forcecast>;

// Adds the obstacle of points (scene units) to scena, or raises ValueError with the core's reason
// (too few or too many vertices, one outside the scene) and leaves it as it was.
void PridejPrekazkuZPythonu(TScene& scena, const TPolePythonu& body) {
    const std::vector<TBod> b = BodyZPythonu(body);
    TRozhraniPythonu rozhrani;
    // The core tells of a refusal by a message and not by a return value, so success is recognised
    // by the list having grown.
    const std::size_t predtim = scena.prekazky.size();
    {
        // SVarovanim is not used because it would turn the reason of a refusal into a warning.
        // Here the messages are kept until it is known whether they explain an error.
        const TInstalace instalace(rozhrani);
        scena.PridejPrekazku(b, 1);
    }
    if (scena.prekazky.size() == predtim) {
        std::string duvod;
        // Joins the messages with line breaks between them, so that a refusal with two reasons
        // shows both in one ValueError.
        for (const std::string& zprava : rozhrani.zpravy) {
            duvod += (duvod.empty() ? "" : "\n") + zprava;
        }
        throw py::value_error(duvod);
    }
    // The obstacle was taken, so what the core said about it is a remark and not an error.
    rozhrani.Varuj();
}

// The obstacle of a Python index (negative from the end); IndexError beyond the list.
std::size_t IndexPrekazky(const TScene& scena, py::ssize_t i) {
    const auto pocet = static_cast<py::ssize_t>(scena.prekazky.size());
    // With three obstacles the valid indices are -3 to 2: -1 gives 2 and -3 gives 0, while 3 and
    // -4 raise IndexError. An empty scene refuses any index.
    if (i < -pocet || i >= pocet) {
        throw py::index_error("the scene has " + std::to_string(pocet) + " obstacles, no " +
                              std::to_string(i));
    }
    return static_cast<std::size_t>(i < 0 ? i + pocet : i);
}

// A new scene of s's size, ends and enlargement with the obstacles of the list seznam (arrays of
// points) instead of s's; ValueError for the first the core refuses.
std::unique_ptr<TScene> SPrekazkami(const TScene& s, const py::iterable& seznam) {
    // The list is built in a copy and s stays untouched, so a refusal halfway leaves the Python
    // scene with all its old obstacles.
    std::unique_ptr<TScene> nova = s.Kopie();
    nova->prekazky.clear();
    for (const py::handle& body : seznam) {
        PridejPrekazkuZPythonu(*nova, body.cast<TPolePythonu>());
    }
    // The obstacles were cleared directly in the vector, behind the scene's back, so the grid is
    // renewed by hand. An empty list needs this most, since then no obstacle is added at all.
    nova->ObnovMrizku();
    return nova;
}

// A new scene of the polygons, each checked as add_obstacle checks it.
TScenaPythonu ScenaZPolygonu(const py::iterable& polygony, double sirka, double vyska) {
    TScenaPythonu s = PrazdnaScena(sirka, vyska);
    int i = 0;
    for (const py::handle& body : polygony) {
        try {
            // The scene is local to this function, so a refused polygon discards the ones already
            // added with it and Python gets no half-built scene.
            PridejPrekazkuZPythonu(*s.scena, body.cast<TPolePythonu>());
        } catch (const py::value_error& e) {
            // Puts the polygon's position, counted from 0, before the core's reason. Without it, a
            // long list would give no hint which one was refused.
            throw py::value_error("polygon " + std::to_string(i) + ": " + e.what());
        }
        ++i;
    }
    return s;
}

// The scene of an SVG file, its warnings as Python's; FileError (the map's error) for a refusal.
TScenaPythonu ScenaZeSvg(const std::filesystem::path& cesta, double meritkoKresby) {
    if (!rozsahJednotekNaMm.Obsahuje(meritkoKresby)) {
        throw py::value_error(ZpravaORozsahu("scale", rozsahJednotekNaMm.Popis()));
    }
    TVolbyImportu volby;
    volby.bunka = meritkoKresby;
    TVysledekImportu v = ImportujSvg(cesta, volby);
    // The import returns its warnings in a list instead of showing them as messages, so they are
    // passed on directly, without an installed interface.
    py::module_ warnings = py::module_::import("warnings");
    for (const std::string& varovani : v.varovani) {
        warnings.attr("warn")(varovani);
    }
    // No file: it is no scene file, and the front ends' commands would read it as one.
    return TScenaPythonu{std::move(v.scena), ""};
}

// A pickled scene: size, start, goal, the last enlargement, the obstacles' vertices and its file.
py::tuple StavSceny(const TScenaPythonu& s) {
    // ScenaZeStavu reads these seven parts by their position. A change in their number or order
    // makes scenes pickled earlier unreadable and has to be made in both functions.
    const TScene& c = s.Cti();
    py::list prekazky;
    for (const auto& o : c.prekazky) {
        // Only the first pocet points of body belong to the obstacle, so the span is cut to that
        // length.
        prekazky.append(PoleBodu({o->body.data(), static_cast<std::size_t>(o->pocet)}));
    }
    return py::make_tuple(c.sirka, c.vyska, py::make_tuple(c.start.x, c.start.y),
                          py::make_tuple(c.cil.x, c.cil.y), c.zvetseni, prekazky, s.soubor);
}

// The scene of StavSceny, its obstacles as they were (one a scene file gave may lie beyond the
// scene, which add_obstacle refuses). They are enlarged by the last distance again, so one added
// after the last enlarge() comes back enlarged too; the planners enlarge before they run anyway.
TScenaPythonu ScenaZeStavu(const py::tuple& stav) {
    const char* chyba = "not the state of a pickled travik.Scene";
    if (stav.size() != 7) {
        throw py::value_error(chyba);
    }
    auto scena = std::make_unique<TScene>(stav[0].cast<double>(), stav[1].cast<double>());
    const auto [sx, sy] = stav[2].cast<std::pair<double, double>>();
    const auto [cx, cy] = stav[3].cast<std::pair<double, double>>();
    scena->start = {sx, sy};
    scena->cil = {cx, cy};
    for (const py::handle& pole : stav[5].cast<py::list>()) {
        const std::vector<TBod> b = BodyZPythonu(pole.cast<TPolePythonu>());
        // TObs is built directly below, past the checks of PridejPrekazku. These conditions take
        // their place: 3 to maxVrcholu vertices, all finite, since a pickle's content can be
        // anything.
        const bool konecne = std::ranges::all_of(
            b, [](const TBod& v) { return std::isfinite(v.x) && std::isfinite(v.y); });
        if (b.size() < 3 || b.size() > static_cast<std::size_t>(maxVrcholu) || !konecne) {
            throw py::value_error(chyba);
        }
        scena->prekazky.push_back(std::make_unique<TObs>(b));
    }
    // The obstacles went straight into the vector, so the grid has to be renewed before anything
    // asks the scene about them.
    scena->ObnovMrizku();
    // Zero means that the scene was not enlarged, and the outlines stay as the constructor of TObs
    // made them. The enlargement comes last, when all the obstacles are in place.
    if (const double zvetseni = stav[4].cast<double>(); zvetseni != 0) {
        SVarovanim([&] { scena->ZvetsiPrekazky(zvetseni); });
    }
    return TScenaPythonu{std::move(scena), stav[6].cast<std::string>()};
}

// --- Results --------------------------------------------------------------------------------

// The poses of an analysed path: N x 2 for a polyline, N x 3 for a car or a differential drive,
// N x 5 for the tractor (its heading and both trailers').
py::array_t<double> PolohyCesty(const TAnalyzaCesty& a) {
    // The number of headings comes from the analysis itself: none gives 2 columns, one gives 3,
    // three give 5. An empty path gives an array with no rows but with the right number of
    // columns.
    const py::ssize_t sloupcu = 2 + a.pocetNatoceni;
    py::array_t<double> pole({static_cast<py::ssize_t>(a.polohy.size()), sloupcu});
    auto m = pole.mutable_unchecked<2>();
    for (std::size_t i = 0; i < a.polohy.size(); ++i) {
        const TPoloha& p = a.polohy[i];
        const auto r = static_cast<py::ssize_t>(i);
        m(r, 0) = p.x;
        m(r, 1) = p.y;
        for (int k = 0; k < a.pocetNatoceni; ++k) {
            m(r, 2 + k) = p.natoceni[static_cast<std::size_t>(k)];
        }
    }
    return pole;
}

// The actions of a path: per action its segment, index in the segment and its two values.
py::list AkceCesty(const TCesta& cesta) {
    py::list akce;
    // Both indices count from 0, and the inner one starts again in each segment. A segment without
    // actions adds no row, so the segment numbers in the list may have gaps.
    for (std::size_t i = 0; i < cesta.segmenty.size(); ++i) {
        const TSegment& g = *cesta.segmenty[i];
        for (std::size_t j = 0; j < g.akce.size(); ++j) {
            akce.append(py::make_tuple(i, j, g.akce[j]->u1, g.akce[j]->u2));
        }
    }
    return akce;
}

py::dict Vzorky(const TRozhraniPythonu& rozhrani) {
    py::dict grafy;
    // Builds a dictionary of charts, each a dictionary of series with an N x 2 array. It makes
    // Python objects, so it is called after the run, with the GIL.
    for (const auto& [graf, rady] : rozhrani.vzorky) {
        py::dict d;
        for (const auto& [rada, body] : rady) {
            py::array_t<double> a({static_cast<py::ssize_t>(body.size()), py::ssize_t{2}});
            auto m = a.mutable_unchecked<2>();
            for (std::size_t i = 0; i < body.size(); ++i) {
                m(static_cast<py::ssize_t>(i), 0) = body[i].first;
                m(static_cast<py::ssize_t>(i), 1) = body[i].second;
            }
            d[py::str(rada)] = a;
        }
        grafy[py::str(graf)] = d;
    }
    return grafy;
}

// The captions of the axes of each chart of the samples: x, y.
py::dict OsyVzorku(const TRozhraniPythonu& rozhrani) {
    py::dict osy;
    for (const auto& [graf, dvojice] : rozhrani.osy) {
        osy[py::str(graf)] = py::make_tuple(dvojice.first, dvojice.second);
    }
    return osy;
}

// --- Validity of poses of one's own ---------------------------------------------------------

// The analysis of poses, an N x (2 + headings) array of the robot's configurations, or for the
// point an N x 2 polyline: per pose (per piece of a polyline) whether it is valid and its
// clearance, the first failure and the path's figures, as every planner's path is measured.
py::dict AnalyzaPoloh(const TScenaPythonu& scena, const std::string& robot,
                      const TPolePythonu& pole, const py::kwargs& rozmery) {
    // DruhRobotaJmena gives null for an unknown name, so this test has to precede each use of
    // druh.
    const TDruhRobota* druh = DruhRobotaJmena(robot);
    if (druh == nullptr) {
        throw py::value_error("robot must be point, car, tractor or diff, not " + robot);
    }
    py::dict kw = Slovnik(rozmery);
    const TRozmeryRobota rozmeryRobota = RozmeryRobota(*druh, kw, predponaRobota);
    ZadneDalsi(kw, "analyse");
    const py::ssize_t sloupcu = 2 + druh->pocetUhlu;
    if (pole.ndim() != 2 || pole.shape(1) != sloupcu) {
        throw py::value_error("poses of " + robot + " must be an N x " + std::to_string(sloupcu) +
                              " array");
    }
    const auto a = pole.unchecked<2>();
    // The rows are copied into vectors of the core's kind. On the way a NaN or an infinity is
    // refused with the number of its pose, before any geometry is computed with it.
    std::vector<std::vector<double>> radky(static_cast<std::size_t>(a.shape(0)));
    for (py::ssize_t i = 0; i < a.shape(0); ++i) {
        for (py::ssize_t k = 0; k < sloupcu; ++k) {
            if (!std::isfinite(a(i, k))) {
                throw py::value_error("pose " + std::to_string(i) + " is not finite");
            }
            radky[static_cast<std::size_t>(i)].push_back(a(i, k));
        }
    }
    const TAnalyzaCesty analyza = SVarovanim([&] {
        if (druh->Holonomni()) {
            TCesta lomena;
            // Starts at 1 because a piece joins two neighbouring points: four points make three
            // pieces. One point or none makes a polyline without pieces.
            for (std::size_t i = 1; i < radky.size(); ++i) {
                auto s = std::make_unique<TSegment>();
                s->x1 = radky[i - 1][0];
                s->y1 = radky[i - 1][1];
                s->x2 = radky[i][0];
                s->y2 = radky[i][1];
                lomena.segmenty.push_back(std::move(s));
            }
            return AnalyzujCestu(lomena, nullptr, scena.Cti());
        }
        std::vector<std::unique_ptr<TKonfigurace>> konfigurace;
        for (const std::vector<double>& r : radky) {
            konfigurace.push_back(druh->Konfigurace(r));
        }
        // The configurations go directly to the analysis with a model of the given dimensions, and
        // no segments or actions are made up between them.
        return AnalyzujPolohy(konfigurace, *druh->Model(rozmeryRobota), scena.Cti());
    });
    // The length follows the verdicts and not the input rows, because a polyline is judged by its
    // pieces: the arrays are then one shorter than the poses.
    const auto n = static_cast<py::ssize_t>(analyza.posudky.size());
    py::array_t<bool> platne(n);
    py::array_t<double> vzdalenosti(n);
    auto p = platne.mutable_unchecked<1>();
    auto v = vzdalenosti.mutable_unchecked<1>();
    for (py::ssize_t i = 0; i < n; ++i) {
        const TPosudek& q = analyza.posudky[static_cast<std::size_t>(i)];
        p(i) = q.neplatnost == TNeplatnost::zadna;
        v(i) = q.vzdalenost;
    }
    py::dict r;
    r["valid"] = platne;
    r["clearance"] = vzdalenosti;
    r["metrics"] = JsonText(MetrikyJson(analyza.metriky));
    // None for a path without a failure, otherwise the number of the failing step and the name of
    // its reason.
    r["failure"] =
        analyza.neplatnost == TNeplatnost::zadna
            ? py::object(py::none())
            : py::object(py::make_tuple(analyza.chybnyKrok,
                                        std::string(NazevNeplatnosti(analyza.neplatnost))));
    return r;
}

// --- Queries --------------------------------------------------------------------------------

// The keywords of the planner's groups; none for an unknown planner, which the query's check
// refuses.
void ParametryPlanovace(TDotaz& d, py::dict& kw) {
    // Returning quietly leaves the keywords in kw. With an unknown planner and some keywords the
    // caller therefore meets the unexpected keyword first, and the planner's name is refused when
    // there are none.
    const TPlanovacDotazu* planovac = PlanovacDotazu(d.planovac);
    if (planovac == nullptr) {
        return;
    }
    // The groups have different parameter types, so each is a variant. It knows its description,
    // where its values lie in d and its prefix, which is all NastavParametry needs.
    for (const TSkupinaPlanovace& skupina : planovac->skupiny) {
        std::visit(
            [&](const auto& g) {
                NastavParametry(g.popis(), g.Hodnoty(d), kw, std::string(g.klic));
            },
            skupina);
    }
}

py::dict Dotaz(const std::string& planovac, const TScenaPythonu& scena, const std::string& robot,
               const std::vector<double>& start, const std::vector<double>& cil,
               const py::object& seed, const py::object& casovyLimit, const py::object& prubeh,
               const py::kwargs& parametry) {
    TDotaz d;
    d.planovac = planovac;
    d.robot = robot;
    d.start = start;
    d.cil = cil;
    d.seed = Seminko(seed);
    // None becomes 0 here, while a given value goes on to the query's own check.
    d.casovyLimit =
        casovyLimit.is_none() ? 0 : Hodnota<double>(casovyLimit, "time_limit", "a number");
    d.scena = scena.soubor;
    // A borrowed pointer: the scene stays owned by the Python object and has to live until the run
    // has ended.
    d.scenaVPameti = scena.scena.get();
    py::dict kw = Slovnik(parametry);
    ParametryPlanovace(d, kw);
    const TPlanovacDotazu* p = PlanovacDotazu(planovac);
    if (const TDruhRobota* druh = DruhRobotaJmena(robot);
        p != nullptr && !p->Druh().holonomni && druh != nullptr) {
        // Dimensions are read for a robot's planner alone. With a planner for a point a robot_
        // keyword stays in kw and the next step refuses it, instead of being ignored without a
        // word.
        d.rozmery = RozmeryRobota(*druh, kw, predponaRobota);
    }
    ZadneDalsi(kw, planovac);
    // Runs after all the values have been filled in, because it judges the query as a whole.
    // TJmenaPoli::klice makes it name the fields by their keys, which are the keywords Python
    // uses.
    if (const std::string chyba = ChybaDotazu(d, TJmenaPoli::klice); !chyba.empty()) {
        throw py::value_error(chyba);
    }
    // Taken before the run, so the hash written into the result describes the scene the query was
    // given.
    const std::string hash = Sha256Sceny(d.scena, *scena.scena);
    TRozhraniPythonu rozhrani(prubeh);
    TVysledekDotazu v = BezGil(rozhrani, [&] { return SpustDotaz(d); });
    // Some refusals are known just from the run's outcome. They become a ValueError, whereas a run
    // that merely found no path returns a dictionary with "found" False.
    if (Odmitnuto(v.stav)) {
        throw py::value_error(TextStavu(v.stav));
    }
    py::dict r;
    r["found"] = v.Nalezena();
    r["stopped"] = v.zastaveno;
    r["seconds"] = v.sekund;
    r["nodes"] = v.uzlu;
    r["json"] = VystupJson(d, v, hash, {}, "travik");
    r["samples"] = Vzorky(rozhrani);
    r["axes"] = OsyVzorku(rozhrani);
    // The keys "poses" and "actions" exist only when there is a path with its analysis. The
    // package has to test for them and not rely on "found" alone.
    if (v.cesta && v.analyza) {
        r["poses"] = PolohyCesty(*v.analyza);
        r["actions"] = AkceCesty(*v.cesta);
    }
    return r;
}

// --- The case graph -------------------------------------------------------------------------

class TGrafPripaduPythonu {
public:
    TGrafPripaduPythonu(const TScenaPythonu& scena, const std::string& robot,
                        const py::kwargs& parametry)
        : scena_(scena.scena->Kopie()) {
        const TDruhRobota* druh = DruhRobotaJmena(robot);
        // The point is refused too: the graph works with configurations and a motion model, which
        // this class always hands to it.
        if (druh == nullptr || druh->Holonomni()) {
            throw py::value_error("robot must be car, tractor or diff, not " + robot);
        }
        druh_ = druh;
        py::dict kw = Slovnik(parametry);
        model_ = druh->Model(RozmeryRobota(*druh, kw, predponaRobota));
        // Starts from the defaults, and the calls below write into p and its nested parts.
        // Different prefixes keep the genetic algorithm's keywords apart from the transformation's
        // own.
        TParametryGrafu p = PopisParametruGrafu().Vychozi();
        NastavParametry(PopisVzdalenostiTransformace(), zvetseni_, kw);
        NastavParametry(PopisParametruGrafu(), p, kw);
        NastavParametry(PopisParametruTransformace(), p.trans, kw);
        NastavParametry(PopisParametruGATransformace(), p.trans.parametryGA, kw, "ga_");
        NastavParametry(PopisZapominani(), zapominani_, kw);
        ZadneDalsi(kw, "CaseGraph");
        if (const std::string chyba = ChybaParametruTransformace(p.trans); !chyba.empty()) {
            throw py::value_error(chyba);
        }
        // Needs the scene's copy and the model, so it comes after both have been made, and after
        // the check that the values given by the caller fit together.
        p.trans = ParametryTransformace(p.trans, *scena_, model_.get());
        // The graph lives as long as this object, so what one query has learnt is there for the
        // next one.
        graf_ = std::make_unique<TCaseGraph>(p, GeneratorVlakna());
    }

    // One query: the graph's route or a new transformed path, which the graph then learns.
    py::dict Dotaz(const std::vector<double>& start, const std::vector<double>& cil,
                   const py::object& seminko, const py::object& prubeh) {
        const std::uint64_t seed = Seminko(seminko);
        // Checks the number of values in both configurations first, so a wrong length is reported
        // before the scene is looked at.
        TKonceBehu dane{Konfigurace(start), Konfigurace(cil)};
        TKonceBehu konce;
        if (const std::optional<TStavVysledku> odmitnuti = PripravKonce(
                *scena_, model_.get(), {dane.start->x, dane.start->y}, {dane.cil->x, dane.cil->y},
                [&dane](TKonceBehu& k) {
                    // The callback hands both configurations over, after which dane is empty. The
                    // coordinates passed beside it are read while the arguments are evaluated,
                    // before the callback can run.
                    k = std::move(dane);
                    return true;
                },
                konce)) {
            throw py::value_error(TextStavu(*odmitnuti));
        }
        const std::unique_ptr<TKonfigurace> s = std::move(konce.start);
        const std::unique_ptr<TKonfigurace> c = std::move(konce.cil);
        TRozhraniPythonu rozhrani(prubeh);
        py::dict r;
        const TPripadDotazu pripad = BezGil(rozhrani, [&] {
            // The generator is seeded inside the run, right before the work. Since the graph
            // learns, the same seed repeats a result just when the graph is in the same state.
            RandSeed(seed);
            // Repeated for each query. It uses the clearance chosen when the graph was made, not
            // the one the original scene was last enlarged by.
            scena_->ZvetsiPrekazky(zvetseni_.vzdalenost);
            // No unknown obstacle: a path is driven without waiting.
            return graf_->NajdiANauc(*s, *c, {nullptr, true, nullptr, zapominani_});
        });
        r["found"] = false;
        r["seconds"] = pripad.sekund;
        r["source"] = std::string(1, graf_->zdroj);
        // Counted after the query, so the numbers include what it has just added to the graph or
        // made it forget.
        r["nodes"] = std::ssize(graf_->uzly);
        r["edges"] = std::ssize(graf_->hrany);
        r["samples"] = Vzorky(rozhrani);
        r["axes"] = OsyVzorku(rozhrani);
        // Without a drivable path the keys "poses", "actions" and "metrics" are missing and
        // "found" stays False as set above.
        if (JeProjizdna(pripad.cesta.get())) {
            const TAnalyzaCesty a =
                AnalyzujCestu(*pripad.cesta, model_.get(), *scena_, CilTransformace(*c));
            // Never found when its own analysis finds it invalid; the poses still show why.
            r["found"] = a.metriky.platna;
            r["poses"] = PolohyCesty(a);
            r["actions"] = AkceCesty(*pripad.cesta);
            r["metrics"] = JsonText(MetrikyJson(a.metriky));
        }
        return r;
    }

private:
    std::unique_ptr<TKonfigurace> Konfigurace(const std::vector<double>& hodnoty) const {
        // x and y plus one value per heading: a robot with one heading takes 3 values, one with
        // three takes 5.
        if (std::ssize(hodnoty) != 2 + druh_->pocetUhlu) {
            throw py::value_error("a configuration of this robot has " +
                                  std::to_string(2 + druh_->pocetUhlu) + " values");
        }
        return druh_->Konfigurace(hodnoty);
    }

    std::unique_ptr<TScene> scena_;
    // Set in the constructor from the keywords and kept here, because the enlargement itself takes
    // place in Dotaz.
    TVzdalenostOdPrekazek zvetseni_ = PopisVzdalenostiTransformace().Vychozi();
    const TDruhRobota* druh_ = nullptr;
    // Owned here and passed on as a plain pointer, so it has to live as long as the queries that
    // use it.
    std::unique_ptr<TModel> model_;
    // Filled in the constructor and given to the graph anew with each query.
    TZapominani zapominani_;
    std::unique_ptr<TCaseGraph> graf_;
};

// --- Test sets and experiments -------------------------------------------------------------

struct TMnozinaPythonu {
    TestMnozina mnozina;

    // The kind is looked up from the code stored in the set and dereferenced without a test, so a
    // set must hold a kind the core knows.
    const TDruhRobota& Druh() const { return *DruhRobotaKodu(mnozina.typ); }
    // The robot's dimensions by their keys; empty for a set of points.
    py::dict Rozmery() const { return SlovnikRozmeru(Druh(), mnozina.rozmery, ""); }
    py::array_t<double> Konfigurace() const {
        const py::ssize_t sloupcu = 2 + Druh().pocetUhlu;
        py::array_t<double> a({static_cast<py::ssize_t>(mnozina.Pocet()), sloupcu});
        auto m = a.mutable_unchecked<2>();
        for (int i = 0; i < mnozina.Pocet(); ++i) {
            // The kind turns a configuration into its values in the order of the columns, x and y
            // first. MnozinaZPole reads the same order, which is what lets a pickled set come back
            // unchanged.
            const std::vector<double> h = Druh().Hodnoty(mnozina.Konfigurace(i));
            for (py::ssize_t k = 0; k < sloupcu; ++k) {
                m(i, k) = h[static_cast<std::size_t>(k)];
            }
        }
        return a;
    }
};

// A set of the robot kind named robot, of the dimensions given by their keys (after predpona),
// from an N x (2 + headings) array.
TMnozinaPythonu MnozinaZPole(const std::string& robot, const TPolePythonu& pole, py::dict kw,
                             const std::string& predpona) {
    // Serves both the constructor, which passes the prefix "robot_", and unpickling, which passes
    // none. kw comes by value, so reading it doesn't disturb the caller's dictionary.
    const TDruhRobota* druh = DruhRobotaJmena(robot);
    if (druh == nullptr) {
        throw py::value_error("robot must be point, car, tractor or diff, not " + robot);
    }
    const TRozmeryRobota rozmery = RozmeryRobota(*druh, kw, predpona);
    ZadneDalsi(kw, "TestSet");
    const py::ssize_t sloupcu = 2 + druh->pocetUhlu;
    if (pole.ndim() != 2 || pole.shape(1) != sloupcu) {
        throw py::value_error("configurations of " + robot + " must be an N x " +
                              std::to_string(sloupcu) + " array");
    }
    std::vector<std::vector<double>> hodnoty;
    const auto a = pole.unchecked<2>();
    for (py::ssize_t i = 0; i < a.shape(0); ++i) {
        auto& h = hodnoty.emplace_back();
        for (py::ssize_t k = 0; k < sloupcu; ++k) {
            h.push_back(a(i, k));
        }
    }
    TMnozinaPythonu m;
    // Nastav returns the number of a configuration it cannot hold, or a negative number when it
    // took them all. Index 0 is therefore an error as well, hence the comparison with zero.
    if (const int chybna = m.mnozina.Nastav(druh->kod, hodnoty); chybna >= 0) {
        throw py::value_error("configuration " + std::to_string(chybna) +
                              " cannot be held by a test set file: its values must be finite and "
                              "its coordinates at most 1e9 in size");
    }
    m.mnozina.ZmenRozmery(rozmery);
    return m;
}

// The set's count, seed and enlargement as keywords of the test bench, or in that order after
// the robot.
TMnozinaPythonu GenerujMnozinuPythonu(const TScenaPythonu& scena, const std::string& robot,
                                      const py::args& args, const py::kwargs& parametry) {
    const TDruhRobota* druh = DruhRobotaJmena(robot);
    if (druh == nullptr) {
        throw py::value_error("robot must be point, car, tractor or diff, not " + robot);
    }
    py::dict kw = Slovnik(parametry);
    // The positional values have to be in kw before NastavParametry reads it; called later, they
    // would be neither used nor checked.
    PozicniParametry(args, kw, PopisParametruTestu(), poleMnozinyTestu, "generate");
    TParametryTestu t = PopisParametruTestu().Vychozi();
    // Only the fields of a test set are offered. Another keyword of the test bench stays in kw and
    // is refused, although the description knows it.
    NastavParametry(PopisParametruTestu(), t, kw, "", poleMnozinyTestu);
    const TRozmeryRobota rozmery = RozmeryRobota(*druh, kw, predponaRobota);
    ZadneDalsi(kw, "generate");
    TMnozinaPythonu m;
    TRozhraniPythonu rozhrani{py::none()};
    const bool hotovo = BezGil(rozhrani, [&] {
        // The set is drawn in a copy because the generator is given a clearance of its own. The
        // caller's scene keeps its enlargement and its file's name.
        const std::unique_ptr<TScene> kopie = scena.scena->Kopie();
        return GenerujTestovaciMnozinu(m.mnozina, *kopie, druh->kod, t.pocetKonfiguraci, t.zvetseni,
                                       static_cast<std::uint64_t>(t.seminko), rozmery);
    });
    if (!hotovo) {
        // The reason is the last message of the core. With no message at all the text says
        // "stopped". A stop by Ctrl+C does not get here, since BezGil raises it earlier.
        throw std::runtime_error("the set could not be drawn: " + (rozhrani.zpravy.empty()
                                                                       ? std::string("stopped")
                                                                       : rozhrani.zpravy.back()));
    }
    return m;
}

// Runs Test 1–4 into slozka as travik-batch experiment does: FileError for a file that cannot be
// read or written or a run that cannot be continued, ValueError for a refused set or a stopped
// run, with the experiment's message.
void Experiment(const py::object& test, const std::string& scena, const std::string& mnozina,
                const py::object& shard, const std::string& slozka, const py::object& pokracovat,
                const py::object& prubeh, const py::kwargs& parametry) {
    TVolbyExperimentu v;
    const double cislo = Hodnota<double>(test, "test", "an integer");
    // Anything but 1 … 4 becomes 0, which the experiment's check refuses naming the tests.
    v.test = cislo == std::trunc(cislo) && std::abs(cislo) <= 4 ? static_cast<int>(cislo) : 0;
    v.scena = scena;
    v.mnozina = mnozina;
    v.shard = Hodnota<std::string>(shard, "shard", "a text \"K/N\"");
    v.slozka = slozka;
    v.pokracovat = Hodnota<bool>(pokracovat, "resume", "True or False");
    py::dict kw = Slovnik(parametry);
    // Has to be asked before the next line, which takes the keyword out of kw. Afterwards a
    // clearance given by the caller could not be told from the default.
    v.vlastniZvetseni =
        kw.contains(std::string(PopisParametruTestu().Parametr(&TParametryTestu::zvetseni)->klic));
    NastavParametry(PopisParametruTestu(), v.testy, kw, "", poleExperimentu);
    // The prefixes tell apart two sets of the genetic algorithm's parameters: "ga_" sets the
    // planner's, "trans_ga_" those used within the transformation. CaseGraph has just the second
    // and calls it "ga_".
    NastavParametry(PopisParametruGA(), v.parametryGA, kw, "ga_");
    NastavParametry(PopisParametruGrafu(), v.graf, kw);
    NastavParametry(PopisParametruTransformace(), v.graf.trans, kw, "trans_");
    NastavParametry(PopisParametruGATransformace(), v.graf.trans.parametryGA, kw, "trans_ga_");
    NastavParametry(PopisZapominani(), v.zapominani, kw);
    // The robot's kind stands in the set's file, which has not been read yet, so the dimensions
    // are taken as loose numbers and not as those of a certain robot.
    v.rozmery = ZadaneRozmery(kw);
    v.jmenaPoli = TJmenaPoli::klice;
    ZadneDalsi(kw, "run_experiment");
    if (const std::string chyba = ChybaExperimentu(v, TJmenaPoli::klice); !chyba.empty()) {
        throw py::value_error(chyba);
    }
    TRozhraniPythonu rozhrani(prubeh);
    const TVysledekExperimentu vysledek = BezGil(rozhrani, [&] { return ExperimentSouboru(v); });
    // An unfinished run has two outcomes for Python: trouble with a file becomes FileError through
    // the module's translator, and all the rest becomes ValueError.
    switch (vysledek.konec) {
    case TKonecExperimentu::dokoncen:
        return;
    case TKonecExperimentu::soubor:
        throw EInOutError(vysledek.zprava);
    default:
        throw py::value_error(vysledek.zprava);
    }
}

// --- The other commands of travik-batch ---------------------------------------------------

// Runs one of travik-batch's commands with the run control of a Python call; its exit code and
// messages, which the package turns into its exceptions.
template <class F> std::pair<int, std::string> Prikaz(const py::object& prubeh, F&& telo) {
    TRozhraniPythonu rozhrani(prubeh);
    std::ostringstream chyby;
    // The command writes its errors into a text stream instead of the standard error. The stream
    // is a C++ object, so this works without the GIL.
    const int kod = BezGil(rozhrani, [&] { return telo(chyby); });
    // A command that ends on a message of the core says why only there.
    if (kod != 0 && chyby.str().empty() && !rozhrani.zpravy.empty()) {
        return {kod, rozhrani.zpravy.back()};
    }
    return {kod, chyby.str()};
}

// The set or the obstacles drawn as travik-batch testset or obstacles draws them, into a file;
// the test bench's fields jen by their keywords.
std::pair<int, std::string> Generovani(const std::string& scena, const std::string& robot,
                                       const std::string& vystup, bool prekazky,
                                       const py::object& prubeh, const py::kwargs& parametry) {
    if (DruhRobotaJmena(robot) == nullptr) {
        // What the command line's check of --robot refuses.
        throw py::value_error("robot must be point, car, tractor or diff, not " + robot);
    }
    TVolbyGenerovani v;
    v.scena = scena;
    v.robot = robot;
    v.vystup = vystup;
    py::dict kw = Slovnik(parametry);
    // Each branch reads its own fields of the test bench. Keywords that make sense for a set, the
    // robot's dimensions among them, are thus refused when obstacles are drawn.
    if (prekazky) {
        NastavParametry(PopisParametruTestu(), v.testy, kw, "", polePrekazekTestu);
        ZadneDalsi(kw, "obstacles");
    } else {
        NastavParametry(PopisParametruTestu(), v.testy, kw, "", poleMnozinyTestu);
        v.rozmery = ZadaneRozmery(kw);
        v.jmenaPoli = TJmenaPoli::klice;
        ZadneDalsi(kw, "testset");
    }
    return Prikaz(prubeh, [&](std::ostream& chyby) {
        return prekazky ? GenerujPrekazkyScen(v, chyby) : GenerujMnozinu(v, chyby);
    });
}

// --- Maps from outside ---------------------------------------------------------------------

// A cell size the keyword cell may give: positive, or none for the format's default.
double BunkaPythonu(std::optional<double> bunka) {
    // The lower bound is excluded, so 0 cannot be given by the caller and is free to mean "the
    // format's default" in the import's options.
    constexpr TRozsah rozsah{0, 1e6, false};
    if (bunka && !rozsah.Obsahuje(*bunka)) {
        throw py::value_error(ZpravaORozsahu("cell", rozsah.Popis()));
    }
    return bunka.value_or(0);
}

bool NeznameBlokovane(const std::string& nezname) {
    // The text is checked here because it becomes a bool: any other word would otherwise silently
    // mean "free".
    if (nezname != "blocked" && nezname != "free") {
        throw py::value_error(ZpravaORozsahu("unknown", "jedna z hodnot free, blocked"));
    }
    return nezname == "blocked";
}

// The import's scene; its warnings (swamps, unknown cells) arrive as Python's warnings.
template <class F> TScenaPythonu ScenaImportu(F&& import) {
    return SVarovanim([&] {
        // The import runs with a Python interface installed, so ShowMessage collects the warnings
        // there. SVarovanim gives them out after the scene has been made.
        TVysledekImportu v = import();
        for (const std::string& varovani : v.varovani) {
            ShowMessage(varovani);
        }
        return TScenaPythonu{std::move(v.scena), ""};
    });
}

TScenaPythonu ScenaZPole(const py::array_t<bool, py::array::c_style | py::array::forcecast>& pole,
                         double bunka) {
    if (pole.ndim() != 2 || pole.shape(0) < 1 || pole.shape(1) < 1) {
        throw py::value_error("grid must be a 2-D array of at least one cell");
    }
    // Checked before the sizes are narrowed to int below, so the conversion cannot lose anything.
    if (pole.shape(0) > nejvicBunekStrany || pole.shape(1) > nejvicBunekStrany) {
        throw py::value_error("grid must have at most " + std::to_string(nejvicBunekStrany) +
                              " cells along a side");
    }
    const int radku = static_cast<int>(pole.shape(0));
    const int sloupcu = static_cast<int>(pole.shape(1));
    // Called for its check alone, and the result is not needed: the cell size is always given
    // here, with no format's default to replace it.
    BunkaPythonu(bunka);
    // Even with valid sides and a valid cell the scene they make together may not be acceptable,
    // so their combination is checked before the grid is allocated.
    if (const std::string chyba = ChybaVelikosti(sloupcu, radku, bunka); !chyba.empty()) {
        throw py::value_error(chyba);
    }
    TMrizka mrizka(sloupcu, radku);
    const auto a = pole.unchecked<2>();
    for (int y = 0; y < radku; ++y) {
        for (int x = 0; x < sloupcu; ++x) {
            // The array is indexed by row and then column, the grid by x and then y. Swapping them
            // would mirror the map along its diagonal.
            mrizka.Bunka(x, y) = a(y, x) ? TBunka::Blokovana : TBunka::Volna;
        }
    }
    TVolbyImportu volby;
    volby.bunka = bunka;
    return ScenaImportu([&] { return ImportujMrizku(mrizka, volby, bunka, "grid"); });
}

// The scenario's queries at the cells' centres of its map imported at cell units a cell.
std::vector<TDotazMapy> DotazyScenPythonu(const std::filesystem::path& soubor, double bunka) {
    return SVarovanim([&] { return DotazyScen(NactiScen(soubor), bunka); });
}

void PridejMapy(py::module_& m) {
    // Picks up the class already registered in the module in order to add to it. The classes Scene
    // and TestSet therefore have to exist before this function is called.
    auto scena = py::reinterpret_borrow<py::class_<TScenaPythonu>>(m.attr("Scene"));
    scena
        .def_static(
            "from_movingai",
            [](const std::filesystem::path& cesta, std::optional<double> bunka) {
                TVolbyImportu volby;
                volby.bunka = BunkaPythonu(bunka);
                return ScenaImportu([&] { return ImportujMovingAi(cesta, volby); });
            },
            py::arg("path"), py::arg("cell") = py::none(),
            "The scene of a Moving AI grid map (\".map\"): its blocked cells as obstacles, "
            "exactly, cell scene units a cell (default 16, so that the car fits a cell "
            "lengthwise); row 0 at the top, y down. Swamps are passable (a warning tells how "
            "many). FileError naming the file and the line when it cannot be read.")
        .def_static(
            "from_ros",
            [](const std::filesystem::path& cesta, std::optional<double> bunka,
               const std::string& nezname) {
                TVolbyImportu volby;
                volby.bunka = BunkaPythonu(bunka);
                volby.neznameBlokovane = NeznameBlokovane(nezname);
                return ScenaImportu([&] { return ImportujRos(cesta, volby); });
            },
            py::arg("path"), py::arg("cell") = py::none(), py::arg("unknown") = "blocked",
            "The scene of a ROS map server's map (the YAML beside its PGM): cell scene units a "
            "pixel (default 25 a metre of the map's resolution); the unknown cells \"blocked\" "
            "or \"free\". The map's y points up, the scene's y down: the map's top row is the "
            "scene's y = 0. FileError naming the file and the line when it cannot be read.")
        .def_static("from_grid", &ScenaZPole, py::arg("grid"), py::arg("cell") = 1.0,
                    "The scene of a boolean array, True for a blocked cell: row 0 at the top "
                    "(y down), column 0 on the left, cell scene units a cell; its blocked cells "
                    "become obstacles exactly.");
    auto mnozina = py::reinterpret_borrow<py::class_<TMnozinaPythonu>>(m.attr("TestSet"));
    mnozina.def_static(
        "from_scen",
        [](const std::filesystem::path& cesta, const std::string& robot, double bunka) {
            // Checked before the file is read, so a mistyped robot is reported at once and not
            // after a long scenario has been loaded.
            const TDruhRobota* druh = DruhRobotaJmena(robot);
            if (druh == nullptr) {
                throw py::value_error("robot must be point, car, tractor or diff, not " + robot);
            }
            // BunkaPythonu receives a given number here and never None, so the size used for the
            // queries is the one the caller sees in the signature.
            const std::vector<TDotazMapy> dotazy = DotazyScenPythonu(cesta, BunkaPythonu(bunka));
            return TMnozinaPythonu{MnozinaDotazu(dotazy, druh->kod)};
        },
        py::arg("path"), py::arg("robot") = "point", py::arg("cell") = vychoziBunkaMovingAi,
        "The queries of a Moving AI scenario (\".scen\") as a test set: query k's start at 2k, "
        "its goal at 2k + 1 (the benchmark's consecutive pairs), at the cells' centres of the "
        "map imported with the same cell; a robot faces from its start toward its goal. "
        "travik.scen_queries gives their optimal lengths.");
    mnozina.def_static(
        "from_poses",
        [](const py::object& scenaNeboMapa, const std::filesystem::path& polohy,
           const std::string& robot, std::optional<double> bunka) {
            const TDruhRobota* druh = DruhRobotaJmena(robot);
            if (druh == nullptr) {
                throw py::value_error("robot must be point, car, tractor or diff, not " + robot);
            }
            const std::vector<TDotazMapy> dotazy = SVarovanim([&] {
                // A Scene object is used as it is, anything else is taken as a path. The test has
                // to come first, because the cast to a path would fail on a Scene.
                if (py::isinstance<TScenaPythonu>(scenaNeboMapa)) {
                    if (bunka) {
                        // A scene in memory has its size already, so a cell given with it would
                        // have no effect. It is refused so that the caller doesn't think it was
                        // applied.
                        throw py::value_error("cell belongs to a map's file, not to a Scene");
                    }
                    // The empty last argument says that there is no map's frame and the poses are
                    // in scene units. The branch for a map passes the import's frame instead.
                    return NactiPolohyCsv(polohy, scenaNeboMapa.cast<const TScenaPythonu&>().Cti(),
                                          std::nullopt);
                }
                TVolbyImportu volby;
                volby.bunka = BunkaPythonu(bunka);
                const TVysledekImportu import =
                    ImportujMapu(scenaNeboMapa.cast<std::filesystem::path>(), volby);
                return NactiPolohyCsv(polohy, *import.scena, import.ramec);
            });
            return TMnozinaPythonu{MnozinaDotazu(dotazy, druh->kod)};
        },
        py::arg("scene_or_map"), py::arg("csv_path"), py::arg("robot") = "point",
        py::arg("cell") = py::none(),
        "The queries of a CSV of poses as a test set, as travik-batch import --poses makes it: "
        "a header line, then start_x,start_y,goal_x,goal_y or start_x,start_y,start_yaw,"
        "goal_x,goal_y,goal_yaw per line. Over a Scene the poses are in scene units; over a "
        "map's file (imported with its defaults, or cell scene units a cell; an SVG's cell is "
        "its scale, units per millimetre) a ROS map's are in metres and radians of the map, "
        "turned into the scene's, the others' in scene units. "
        "Query k's start at 2k, its goal at 2k + 1; a robot without headings faces from its "
        "start toward its goal. FileError naming the file and the line for a bad line or a "
        "pose outside the scene.");
    m.def(
        "optima",
        [](const std::filesystem::path& mnozina) {
            py::list radky;
            for (const TOptimumDotazu& o :
                 SVarovanim([&] { return NactiOptima(SouborOptim(mnozina)); })) {
                py::dict r;
                r["pair"] = o.dvojice;
                r["bucket"] = o.skupina;
                r["distance"] = o.vzdalenost;
                // A missing optimum becomes None. In scen_queries, whose array holds numbers only,
                // the same case is written as 0.
                r["optimum"] = o.optimum ? py::object(py::float_(*o.optimum)) : py::none();
                radky.append(r);
            }
            return radky;
        },
        py::arg("test_set"),
        "The rows of the optima file beside a test set made of queries (\"set.mn\" → "
        "\"set.optima.csv\"), as dicts of pair, bucket, distance and optimum (None when "
        "unknown). FileError naming the file and the line for a bad file.");
    m.def(
        "scen_queries",
        [](const std::filesystem::path& cesta, double bunka) {
            const std::vector<TDotazMapy> dotazy = DotazyScenPythonu(cesta, BunkaPythonu(bunka));
            py::array_t<double> a({static_cast<py::ssize_t>(dotazy.size()), py::ssize_t{6}});
            auto w = a.mutable_unchecked<2>();
            for (std::size_t i = 0; i < dotazy.size(); ++i) {
                const TDotazMapy& d = dotazy[i];
                // The order of these six values is the order of the columns promised to Python.
                // The bucket is a whole number turned into a double to fit into the same array.
                const double radek[] = {d.start.x,
                                        d.start.y,
                                        d.cil.x,
                                        d.cil.y,
                                        d.optimum.value_or(0),
                                        static_cast<double>(d.skupina)};
                for (py::ssize_t k = 0; k < 6; ++k) {
                    w(static_cast<py::ssize_t>(i), k) = radek[k];
                }
            }
            return a;
        },
        py::arg("path"), py::arg("cell") = vychoziBunkaMovingAi,
        "The queries of a Moving AI scenario as an N x 6 array: start x, y, goal x, y, the "
        "optimal octile length, all in scene units of a map imported with the same cell (y "
        "down), and the bucket.");
}

} // namespace

PYBIND11_MODULE(_core, m) {
    m.doc() = "Travik's core: scenes, planners, test sets and experiments.";
    m.attr("__version__") = verzeProgramu;
    // Static because the translator below outlives this function and, being a lambda without
    // captures, can reach the exception type in no other way. As a subclass of OSError it is also
    // caught by ordinary file handling.
    static py::exception<EInOutError> chybaSouboru(m, "FileError", PyExc_OSError);
    // An exception of another type passes out of this function, and pybind11 then offers it to the
    // next translator. This is why there is no catch for all the rest.
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            if (p) {
                std::rethrow_exception(p);
            }
        } catch (const EInOutError& e) {
            chybaSouboru(e.what());
        } catch (const EConvertError& e) {
            PyErr_SetString(PyExc_ValueError, e.what());
        }
    });

    py::class_<TScenaPythonu>(m, "Scene",
                              "A rectangle of width x height scene units with polygonal obstacles "
                              "and a start and a goal point. x points right and y down, as in "
                              "the picture.")
        .def(py::init(&PrazdnaScena), py::arg("width"), py::arg("height"),
             "An empty scene of width x height scene units (both positive).")
        .def_static("from_polygons", &ScenaZPolygonu, py::arg("polygons"), py::kw_only(),
                    py::arg("width"), py::arg("height"),
                    "A scene of width x height scene units (y down) whose obstacles are the "
                    "polygons in order, each a K x 2 array of 3 to 98 vertices (x, y); "
                    "ValueError naming the first polygon the core refuses, and why.")
        .def_static("from_svg", &ScenaZeSvg, py::arg("path"),
                    py::arg("scale") = vychoziJednotekNaMm,
                    "The scene of an SVG drawing of polygons (paths of straight lines, "
                    "rectangles, polygons, polylines, under group transforms): scale scene "
                    "units per millimetre of the page, y down as in the drawing. Each subpath "
                    "becomes an obstacle with the file's vertices; what is left out comes as a "
                    "warning. A curve, a hole, an outline that crosses itself or has more than "
                    "98 vertices, or a hostile file raises FileError naming the line and the "
                    "element.")
        .def_static(
            "load",
            [](const std::filesystem::path& cesta) {
                const std::string soubor = cesta.string();
                // The name is stored together with the loaded scene, so "file" is set exactly when
                // the reading succeeded.
                return SVarovanim([&] { return TScenaPythonu{NactiScenu(soubor), soubor}; });
            },
            py::arg("path"),
            "The scene of a scene file (\".sce\"); FileError when it cannot be read.")
        .def(
            "save",
            [](TScenaPythonu& s, const std::filesystem::path& cesta) {
                const std::string soubor = cesta.string();
                SVarovanim([&] {
                    // The scene is written under the name the helper gives to the lambda, not
                    // straight under the target's name. The lambda has to write to f for the
                    // replacement to work.
                    ZapisPresDocasny(soubor, [&](const std::string& f) { s.scena->Uloz(f); });
                });
                // Reached after a successful write only, so a failed save leaves the former name
                // in place. From now on the scene counts as the content of this file.
                s.soubor = soubor;
            },
            py::arg("path"),
            "Writes the scene file, replacing the old one only once the new one is whole.")
        .def_property_readonly(
            "width", [](const TScenaPythonu& s) { return s.Cti().sirka; }, "In scene units.")
        .def_property_readonly(
            "height", [](const TScenaPythonu& s) { return s.Cti().vyska; }, "In scene units.")
        .def_property_readonly(
            "file", [](const TScenaPythonu& s) { return s.soubor; },
            "The file the scene was loaded from or saved to; empty once it has changed.")
        .def_property(
            "start",
            [](const TScenaPythonu& s) { return py::make_tuple(s.Cti().start.x, s.Cti().start.y); },
            [](TScenaPythonu& s, std::pair<double, double> p) {
                // In an assignment C++ evaluates the right side first. A refused point therefore
                // throws before Zmen runs, and the scene keeps both its start and its file's name.
                s.Zmen().start = BodSceny("start", p);
            },
            "The holonomic start point (x, y) in scene units.")
        .def_property(
            "goal",
            [](const TScenaPythonu& s) { return py::make_tuple(s.Cti().cil.x, s.Cti().cil.y); },
            [](TScenaPythonu& s, std::pair<double, double> p) {
                s.Zmen().cil = BodSceny("goal", p);
            },
            "The holonomic goal point (x, y) in scene units.")
        .def_property(
            "obstacles",
            [](const TScenaPythonu& s) {
                py::list seznam;
                for (const auto& o : s.Cti().prekazky) {
                    seznam.append(PoleBodu({o->body.data(), static_cast<std::size_t>(o->pocet)}));
                }
                return seznam;
            },
            [](TScenaPythonu& s, const py::iterable& seznam) {
                // The new scene replaces the old one when it is complete. Zmen follows merely to
                // clear the file's name, which belongs to the former obstacles.
                s.scena = SPrekazkami(s.Cti(), seznam);
                s.Zmen();
            },
            "The obstacles as drawn: one K x 2 array of vertices (x, y) per obstacle, in order. "
            "Assigning a list of such arrays replaces them all, or none when the core refuses "
            "one (ValueError).")
        .def_property_readonly(
            "enlarged",
            [](const TScenaPythonu& s) {
                py::list seznam;
                for (const auto& o : s.Cti().prekazky) {
                    seznam.append(
                        PoleBodu({o->zvetsene.data(), static_cast<std::size_t>(o->pocet)}));
                }
                return seznam;
            },
            "The obstacles' outlines enlarged by the last enlarge(), as K x 2 arrays.")
        .def(
            "add_obstacle",
            [](TScenaPythonu& s, const TPolePythonu& body) {
                // The order keeps the file's name when the obstacle is refused, because the
                // exception leaves before Zmen.
                PridejPrekazkuZPythonu(*s.scena, body);
                s.Zmen();
            },
            py::arg("points"),
            "Adds a polygon of 3 to 98 vertices (a K x 2 array or a list of (x, y)) inside the "
            "scene; ValueError with the core's reason when it refuses it.")
        .def(
            "replace_obstacle",
            [](TScenaPythonu& s, py::ssize_t index, const TPolePythonu& body) {
                // The index is resolved before the new obstacle is added. Afterwards the list is
                // one longer, and -1 would mean the newcomer instead of the last old obstacle.
                const std::size_t i = IndexPrekazky(s.Cti(), index);
                PridejPrekazkuZPythonu(*s.scena, body);
                auto& prekazky = s.Zmen().prekazky;
                // The checked newcomer sits at the end and moves into the gap. With three
                // obstacles and index 0 the list grows to four, the fourth takes place 0 and
                // pop_back makes it three again, in the old order.
                prekazky[i] = std::move(prekazky.back());
                prekazky.pop_back();
                // Obstacles have changed places in the vector, so the grid made while the newcomer
                // stood at the end no longer matches.
                s.scena->ObnovMrizku();
            },
            py::arg("index"), py::arg("points"),
            "Puts the polygon points in place of obstacle number index (negative from the end), "
            "checked as add_obstacle checks it.")
        .def(
            "remove_obstacle",
            [](TScenaPythonu& s, py::ssize_t index) {
                // A wrong index throws here, before Zmen, so the scene still knows its file after
                // the IndexError.
                const std::size_t i = IndexPrekazky(s.Cti(), index);
                auto& prekazky = s.Zmen().prekazky;
                prekazky.erase(prekazky.begin() + static_cast<std::ptrdiff_t>(i));
                s.scena->ObnovMrizku();
            },
            py::arg("index"),
            "Removes obstacle number index (negative from the end); the later ones move down.")
        .def(
            "clear_obstacles",
            [](TScenaPythonu& s) {
                s.Zmen().prekazky.clear();
                s.scena->ObnovMrizku();
            },
            "Removes every obstacle.")
        .def(
            "copy",
            [](const TScenaPythonu& s) {
                // The copy keeps the file's name because its content is the same. A change made to
                // either of them later clears the name of that one alone.
                return TScenaPythonu{s.Cti().Kopie(), s.soubor};
            },
            "An independent copy: size, start, goal, enlargement, obstacles and file.")
        .def("__copy__",
             [](const TScenaPythonu& s) {
                 return TScenaPythonu{s.Cti().Kopie(), s.soubor};
             })
        .def(
            "__deepcopy__",
            [](const TScenaPythonu& s, const py::dict&) {
                return TScenaPythonu{s.Cti().Kopie(), s.soubor};
            },
            py::arg("memo"))
        .def(py::pickle(&StavSceny, &ScenaZeStavu))
        .def(
            "enlarge",
            [](TScenaPythonu& s, double d) {
                // The range is the one the planners' clearance has, so a negative or absurd
                // distance does not reach the geometry.
                if (!rozsahVzdalenostiOdPrekazek.Obsahuje(d)) {
                    throw py::value_error(
                        ZpravaORozsahu("distance", rozsahVzdalenostiOdPrekazek.Popis()));
                }
                // Goes to the scene directly and not through Zmen: the drawn obstacles do not
                // change, so the scene still answers to its file.
                SVarovanim([&] { s.scena->ZvetsiPrekazky(d); });
            },
            py::arg("distance"),
            "Enlarges the obstacles' outlines by distance scene units (the planners' clearance).");

    m.def("query", &Dotaz, py::arg("planner"), py::arg("scene"), py::arg("robot"), py::arg("start"),
          py::arg("goal"), py::arg("seed"), py::arg("time_limit"), py::arg("progress"),
          "One seeded run of a planner of the command line (gv, ga, rrt, sampling, trans); the "
          "package's planner functions call it.");
    m.def("analyse", &AnalyzaPoloh, py::arg("scene"), py::arg("robot"), py::arg("poses"),
          "Per pose validity and clearance, the first failure and the figures of poses of one's "
          "own (the robot's dimensions as robot_ keywords); the package's analyse() calls it.");
    m.def(
        "robot_dimensions",
        [](const std::string& robot, const std::string& kde, const py::kwargs& rozmery) {
            const TDruhRobota* druh = DruhRobotaJmena(robot);
            if (druh == nullptr || druh->Holonomni()) {
                throw py::value_error("robot must be car, tractor or diff, not " + robot);
            }
            py::dict kw = Slovnik(rozmery);
            // No prefix here, since the keywords are the robot's own fields and not mixed with
            // those of a planner. The result is a full set of dimensions, defaults included.
            const TRozmeryRobota r = RozmeryRobota(*druh, kw, "");
            ZadneDalsi(kw, kde);
            return SlovnikRozmeru(*druh, r, "");
        },
        py::arg("robot"), py::arg("caller"),
        "The robot's dimensions, the given ones checked against their ranges and the rest at "
        "their defaults; caller names the function in errors.");
    m.def(
        "planners",
        [] {
            py::list l;
            for (const TPlanovacDotazu& p : PlanovaceDotazu()) {
                const TDruhPlanovace& druh = p.Druh();
                py::dict d;
                d["name"] = std::string(p.python);
                d["command"] = std::string(p.jmeno);
                d["caption"] = std::string(druh.popisek);
                d["holonomic"] = druh.holonomni;
                // The core writes "no limit" as zero or less, and Python gets None for it.
                const double limit = CasovyLimit(druh).count();
                d["time_limit"] = limit > 0 ? py::object(py::float_(limit)) : py::none();
                d["variants"] = std::string(druh.varianty);
                l.append(d);
            }
            return l;
        },
        "The planners: the package's name, the command line's, the window's group, whether it "
        "plans for a point, the default time limit in seconds (None: none) and the variants.");
    m.def(
        "parameters",
        [](const std::string& skupina) -> py::list {
            // A planner's name is tried first, then the fixed group names and the robots. A new
            // group must not take a name that one of the earlier tests already answers to.
            if (const TPlanovacDotazu* planovac = PlanovacPythonu(skupina)) {
                py::list l;
                for (const TSkupinaPlanovace& s : planovac->skupiny) {
                    std::visit(
                        [&](const auto& g) { l += PopisProPython(g.popis(), std::string(g.klic)); },
                        s);
                }
                return l;
            }
            if (skupina == "case_graph") {
                // The same descriptions with the same prefixes as the constructor of the case
                // graph reads. A group added there has to be added here too, or Python would not
                // know its keywords.
                py::list l = PopisProPython(PopisVzdalenostiTransformace());
                l += PopisProPython(PopisParametruGrafu());
                l += PopisProPython(PopisParametruTransformace());
                l += PopisProPython(PopisParametruGATransformace(), "ga_");
                l += PopisProPython(PopisZapominani());
                return l;
            }
            if (const TDruhRobota* druh = DruhRobotaJmena(skupina);
                druh != nullptr && !druh->Holonomni()) {
                py::list l;
                TRozmeryRobota r;
                // SRozmery needs dimensions to work on, but what is shown comes from the
                // description alone. The names have no prefix, as robot_dimensions takes them.
                SRozmery(*druh, r, [&](const auto& popis, auto&) { l = PopisProPython(popis); });
                return l;
            }
            if (skupina == "test_set") {
                return PopisProPython(PopisParametruTestu(), "", poleMnozinyTestu);
            }
            if (skupina == "obstacles") {
                return PopisProPython(PopisParametruTestu(), "", polePrekazekTestu);
            }
            if (skupina == "experiment") {
                return PopisProPython(PopisParametruTestu(), "", poleExperimentu);
            }
            throw py::value_error("no planner group " + skupina);
        },
        py::arg("group"), "The parameters of a planner group or of the test bench.");

    py::class_<TMnozinaPythonu>(m, "TestSet",
                                "Random free configurations of one robot kind in a scene, in "
                                "pairs: the test bench's inputs.")
        .def(py::init(
                 [](const std::string& robot, const TPolePythonu& pole, const py::kwargs& rozmery) {
                     return MnozinaZPole(robot, pole, Slovnik(rozmery), predponaRobota);
                 }),
             py::arg("robot"), py::arg("configurations"),
             "A set of the robot kind's configurations, an N x (2 + headings) array: x, y in "
             "scene units (y down), then the headings in radians; the robot's dimensions as "
             "robot_ keywords.")
        .def(py::pickle(
            [](const TMnozinaPythonu& m) {
                // The kind goes out by name and the rest as plain Python values, so the pickle
                // does not depend on how the core lays the set out in memory.
                return py::make_tuple(std::string(m.Druh().jmeno), m.Konfigurace(), m.Rozmery());
            },
            [](const py::tuple& stav) {
                // A set pickled before the sets kept their robot's dimensions has two parts.
                if (stav.size() != 2 && stav.size() != 3) {
                    throw py::value_error("not the state of a pickled travik.TestSet");
                }
                return MnozinaZPole(stav[0].cast<std::string>(), stav[1].cast<TPolePythonu>(),
                                    stav.size() == 3 ? stav[2].cast<py::dict>() : py::dict(), "");
            }))
        .def_static("generate", &GenerujMnozinuPythonu, py::arg("scene"), py::arg("robot"),
                    "A set drawn in the scene; count, seed and clearance as keywords or in that "
                    "order.")
        .def_static(
            "load",
            [](const std::filesystem::path& soubor) {
                return SVarovanim([&] {
                    TMnozinaPythonu m;
                    // An exception while reading drops the local set, so Python gets either a
                    // whole set or an error.
                    m.mnozina.Nacti(soubor.string());
                    return m;
                });
            },
            py::arg("path"), "The set of a test set file (\".mn\").")
        .def(
            "save",
            [](const TMnozinaPythonu& m, const std::filesystem::path& soubor) {
                SVarovanim([&] {
                    ZapisPresDocasny(soubor.string(),
                                     [&](const std::string& f) { m.mnozina.Uloz(f); });
                });
            },
            py::arg("path"), "Writes the test set file.")
        .def_property_readonly(
            "robot", [](const TMnozinaPythonu& m) { return std::string(m.Druh().jmeno); },
            "The robot kind's name: point, car, tractor or diff.")
        .def_property_readonly("dimensions", &TMnozinaPythonu::Rozmery,
                               "The robot's dimensions by their keys, as Car() … takes them "
                               "(a file holds none: a set loaded has the defaults); empty for "
                               "points.")
        .def_property_readonly("configurations", &TMnozinaPythonu::Konfigurace,
                               "N x (2 + headings) array: x, y in scene units, headings in "
                               "radians.")
        .def("__len__", [](const TMnozinaPythonu& m) { return m.mnozina.Pocet(); });
    m.def("experiment", &Experiment, py::arg("test"), py::arg("scene"), py::arg("test_set"),
          py::arg("shard"), py::arg("output_dir"), py::arg("resume"), py::arg("progress"),
          "Runs Test 1-4 as travik-batch experiment does; FileError for a file, ValueError for a "
          "refused set or a stopped run.");
    m.def(
        "merge",
        [](const std::string& slozka, const std::vector<std::string>& shardy) {
            // There is no progress callback to pass, but Prikaz is still used for its handling of
            // Ctrl+C and for the exit code with its message.
            return Prikaz(py::none(),
                          [&](std::ostream& chyby) { return SpojShardy(slozka, shardy, chyby); });
        },
        py::arg("output_dir"), py::arg("shards"),
        "travik-batch merge; its exit code and messages.");
    m.def(
        "testset",
        [](const std::string& scena, const std::string& robot, const std::string& vystup,
           const py::object& prubeh, const py::kwargs& parametry) {
            return Generovani(scena, robot, vystup, false, prubeh, parametry);
        },
        py::arg("scene"), py::arg("robot"), py::arg("output"), py::arg("progress"),
        "travik-batch testset; its exit code and messages.");
    m.def(
        "obstacles",
        [](const std::string& scena, const std::string& vystup, const py::object& prubeh,
           const py::kwargs& parametry) {
            // Generovani refuses a name that is no robot, so a fixed valid one is passed. The
            // branch for obstacles reads no robot's dimensions.
            return Generovani(scena, "car", vystup, true, prubeh, parametry);
        },
        py::arg("scene"), py::arg("output"), py::arg("progress"),
        "travik-batch obstacles; its exit code and messages.");
    m.def(
        "benchmark_planners", [](bool holonomni) { return PlanovaceBenchmarku(holonomni); },
        py::arg("holonomic"),
        "The names benchmark takes for a set of points (holonomic) or of a robot, each variant "
        "its own.");
    m.def(
        "benchmark",
        [](const std::string& scena, const std::string& mnozina,
           const std::vector<std::string>& planovace, const py::object& seed,
           const py::object& casovyLimit, const std::string& vystup, const py::object& prubeh,
           const py::kwargs& rozmery) {
            TVolbyBenchmarku v;
            py::dict kw = Slovnik(rozmery);
            v.rozmery = ZadaneRozmery(kw);
            v.jmenaPoli = TJmenaPoli::klice;
            // The dimensions are the only keywords the benchmark takes, so the check can come
            // right after them, before any other value is looked at.
            ZadneDalsi(kw, "benchmark");
            v.scena = scena;
            v.mnozina = mnozina;
            v.planovace = planovace;
            v.seed = Seminko(seed);
            v.casovyLimit = Hodnota<double>(casovyLimit, "time_limit", "a number");
            v.vystup = vystup;
            // What the command line's check of --planners takes, named as a keyword.
            const std::vector<std::string> zname = PlanovaceBenchmarku();
            for (const std::string& p : planovace) {
                if (std::ranges::find(zname, p) == zname.end()) {
                    std::string jmena;
                    for (const std::string& j : zname) {
                        jmena += (jmena.empty() ? "" : ", ") + j;
                    }
                    throw py::value_error("planners takes " + jmena + ", not " + p);
                }
            }
            return Prikaz(prubeh, [&](std::ostream& chyby) { return SpustBenchmark(v, chyby); });
        },
        py::arg("scene"), py::arg("test_set"), py::arg("planners"), py::arg("seed"),
        py::arg("time_limit"), py::arg("output"), py::arg("progress"),
        "travik-batch benchmark (the set's robot's dimensions as robot_ keywords); its exit "
        "code and messages.");
    m.def("results_file", &SouborVysledku, py::arg("test"),
          "The name of the per-pair results file of a test.");
    m.def(
        "outline",
        [](const std::string& robot, const std::vector<double>& poloha, const py::kwargs& rozmery) {
            const TDruhRobota* druh = DruhRobotaJmena(robot);
            // The null test stands first, so the later conditions may use druh. The pose needs x,
            // y and one value for each heading of the kind.
            if (druh == nullptr || druh->Holonomni() || std::ssize(poloha) != 2 + druh->pocetUhlu) {
                throw py::value_error("outline needs a robot and one of its configurations");
            }
            py::dict kw = Slovnik(rozmery);
            const TRozmeryRobota r = RozmeryRobota(*druh, kw, predponaRobota);
            ZadneDalsi(kw, "outline");
            // The model and the configuration are temporaries that end with this expression. The
            // outline is therefore kept as a value of its own.
            const TObrys obrys =
                SVarovanim([&] { return druh->Model(r)->Obrys(*druh->Konfigurace(poloha)); });
            py::list telesa;
            // The number of bodies in use is pocetTeles, and the loop goes by it and not by the
            // size of the array telesa.
            for (int i = 0; i < obrys.pocetTeles; ++i) {
                telesa.append(PoleBodu(obrys.telesa[static_cast<std::size_t>(i)]));
            }
            return telesa;
        },
        py::arg("robot"), py::arg("pose"),
        "The robot's body rectangles (4 x 2 arrays) at a pose, as the collision test sees them "
        "(the "
        "robot's dimensions as robot_ keywords).");

    py::class_<TGrafPripaduPythonu>(m, "CaseGraph",
                                    "A case graph over a copy of a scene, for one robot kind.")
        .def(py::init<const TScenaPythonu&, const std::string&, const py::kwargs&>(),
             py::arg("scene"), py::arg("robot"))
        .def("query", &TGrafPripaduPythonu::Dotaz, py::arg("start"), py::arg("goal"),
             py::arg("seed"), py::arg("progress"),
             "One query: the graph's route or a new transformed path, which it then learns.");
    // Comes last because it looks up Scene and TestSet in the module by their names.
    PridejMapy(m);
}
