/*
 * Gathers facts about the machine when the single `Device` is built, and keeps them in fields.
 * Where a system file cannot be read, the answer of `uname` stands in. `OpenUrl` checks an address
 * and passes it to a replaceable opener, by default `xdg-open` in a process of its own. The free
 * functions at the end depend on no `Device`.
 */
#include "platform/os/device.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/base/log.h"
#include "platform/base/single.h"
#include "platform/base/strings.h"
#include "platform/os/crypto.h"
#include "platform/os/files.h"
#include "platform/os/net/web_address.h"

namespace engine {
namespace {

constexpr std::int64_t kMegabyte = 1 << 20;

// The first match counts.
constexpr std::pair<std::string_view, std::string_view> kLanguagesByLocale[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_MO", "ChineseTraditional"},
    {"zh_", "ChineseSimplified"},
    {"en_", "English"},
    {"C_", "English"},
    {"POSIX_", "English"},
    {"th_", "Thai"},
    {"vi_", "Vietnamese"},
    {"ja_", "Japanese"},
    {"ko_", "Korean"},
    {"id_", "Indonesian"},
    {"de_", "German"},
    {"fr_", "French"},
    {"es_", "Spanish"},
    {"pt_", "Portuguese"},
    {"it_", "Italian"},
    {"ru_", "Russian"},
    {"af_", "Afrikaans"},
    {"ar_", "Arabic"},
    {"eu_", "Basque"},
    {"be_", "Belarusian"},
    {"bg_", "Bulgarian"},
    {"ca_", "Catalan"},
    {"cs_", "Czech"},
    {"da_", "Danish"},
    {"nl_", "Dutch"},
    {"et_", "Estonian"},
    {"fo_", "Faroese"},
    {"fi_", "Finnish"},
    {"el_", "Greek"},
    {"he_", "Hebrew"},
    {"hu_", "Hungarian"},
    {"is_", "Icelandic"},
    {"lv_", "Latvian"},
    {"lt_", "Lithuanian"},
    {"nb_", "Norwegian"},
    {"nn_", "Norwegian"},
    {"pl_", "Polish"},
    {"ro_", "Romanian"},
    {"sr_", "SerboCroatian"},
    {"hr_", "SerboCroatian"},
    {"sk_", "Slovak"},
    {"sl_", "Slovenian"},
    {"sv_", "Swedish"},
    {"tr_", "Turkish"},
    {"uk_", "Ukrainian"},
};

std::string UserLocale() {
    // A variable that is set but empty counts as unset, so the search goes on to the next.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "C";
}

std::string ReadSystemFact(const char* file, std::string_view fallback) {
    try {
        return std::string(Trim(Files::ReadText(file)));
    } catch (const FileError&) {
        return std::string(fallback);
    }
}

/// The address is one argument of the opener; no shell reads it.
void OpenInBrowser(std::string url) {
    std::string opener = "xdg-open";
    char* const arguments[] = {opener.data(), url.data(), nullptr};
    pid_t child = 0;
    // `posix_spawnp` returns the error number itself, so `errno` is not consulted.
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("cannot open {0}: {1}: {2}", url, opener, std::generic_category().message(error));
        return;
    }
    // A finished child stays a zombie until its parent waits for it; the detached thread does so
    // without holding up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

Device& Device::Get() {
    return Single<Device>();
}

Device::Device() : systemLanguage(LanguageOfLocale(UserLocale())), urlOpener(OpenInBrowser) {
    utsname system{};
    uname(&system);
    model = ReadSystemFact("/sys/class/dmi/id/product_name", system.machine);
    operatingSystem = Format("{0} {1}", system.sysname, system.release);
    // `applicationIdentifier` has only its default here, so changing it later does not alter this
    // identifier. Mixing it in gives another application another digest on the same machine.
    uniqueIdentifier = Md5Text(AsBytes(applicationIdentifier + ReadSystemFact("/etc/machine-id", system.nodename)));
    // Multiplied before dividing: 4194304 pages of 4096 bytes give 16384.
    memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte);
    // `hardware_concurrency` returns 0 when the count is unknown.
    processorCount = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

void Device::OpenUrl(const std::string& url) const {
    const std::string address(Trim(url));
    if (const std::string refusal = WhyNotWebAddress(address); !refusal.empty()) {
        Log::Error("{0} is not opened: {1}", QuotedAddress(url), refusal);
        return;
    }
    urlOpener(address);
}

std::string LanguageOfLocale(std::string_view locale) {
    // The added `_` lets one prefix match a language with or without a country: "en" becomes "en_"
    // and "C.UTF-8" becomes "C_", while "fil_PH" still does not match "fi_".
    const std::string code = std::string(locale.substr(0, locale.find_first_of(".@"))) + "_";
    for (const auto& [prefix, language] : kLanguagesByLocale) {
        if (code.starts_with(prefix)) return std::string(language);
    }
    return "Unknown";
}

std::vector<std::string> CommandLine() {
    std::vector<std::string> arguments = Split(Files::ReadText("/proc/self/cmdline"), '\0');
    arguments.pop_back();  // every argument ends with a zero byte, the last one too
    return arguments;
}

double ThreadProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void RaiseThreadPriority() {
    constexpr int kHighPriority = -10;
    // On Linux a thread's id given with `PRIO_PROCESS` changes that thread alone. The result is
    // ignored, so a refusal leaves the priority as it was.
    setpriority(PRIO_PROCESS, gettid(), kHighPriority);
}

}  // namespace engine
