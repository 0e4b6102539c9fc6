#include "host/os/os.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <array>
#include <bit>
#include <cstdio>
#include <stdexcept>
#include <vector>

// Pushes `count` words and calls a stdcall procedure, on a stack aligned to 4 bytes and no more, as
// Excel's is. Stores how many bytes the procedure left there; eax and st(0) pass through.
asm(R"(
    .text
    .globl _CallForWord, _CallForDouble
_CallForWord:
_CallForDouble:
    push %ebp
    mov %esp, %ebp
    push %ebx
    sub $512, %esp
    and $-16, %esp
    mov 16(%ebp), %ecx
    lea -4(%esp,%ecx,4), %esp
    mov %esp, %ebx
    mov 12(%ebp), %edx
    jecxz 2f
1:  push -4(%edx,%ecx,4)
    loop 1b
2:  call *8(%ebp)
    sub %esp, %ebx
    mov 20(%ebp), %ecx
    mov %ebx, (%ecx)
    mov -4(%ebp), %ebx
    leave
    ret
)");
extern "C" void* CallForWord(void* procedure, const std::uint32_t* words, int count, int* left);
extern "C" double CallForDouble(void* procedure, const std::uint32_t* words, int count, int* left);

namespace host::os {
namespace {

LANGID userLanguage = 0;

LANGID WINAPI ChosenLanguage() { return userLanguage; }

int WINAPI ChosenLocaleInfo(LCID locale, LCTYPE type, char* buffer, int size) {
    return GetLocaleInfoA(locale == LOCALE_USER_DEFAULT ? userLanguage : locale, type, buffer,
                          size);
}

/// Points one of a module's imports, if it has it, at another function.
template <class Function>
void RedirectImport(void* module, std::string_view name, Function* replacement) {
    auto* const base = static_cast<char*>(module);
    const auto* const headers = reinterpret_cast<IMAGE_NT_HEADERS*>(
        base + static_cast<IMAGE_DOS_HEADER*>(module)->e_lfanew);
    const DWORD imports =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); dll->Name; ++dll) {
        auto* slot = reinterpret_cast<Function**>(base + dll->FirstThunk);
        for (auto* entry = reinterpret_cast<DWORD*>(base + dll->OriginalFirstThunk); *entry != 0;
             ++entry, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL(*entry)) continue;
            if (name != base + *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name)) continue;
            DWORD protection = 0;
            VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
            *slot = replacement;
        }
    }
}

}  // namespace

Library::Library(const std::string& path) : handle_(LoadLibraryA(path.c_str())) {
    if (handle_ != nullptr) return;
    throw std::runtime_error("can't load " + path + ": error " + std::to_string(GetLastError()));
}

Library::~Library() { FreeLibrary(static_cast<HMODULE>(handle_)); }

void* Library::Symbol(const std::string& name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name.c_str()));
}

// Windows fixes a process's language when it starts, so the library's two questions are diverted.
void Library::SetUserLanguage(std::uint16_t languageId) const {
    userLanguage = languageId;
    RedirectImport(handle_, "GetUserDefaultLangID", ChosenLanguage);
    RedirectImport(handle_, "GetLocaleInfoA", ChosenLocaleInfo);
}

std::uint16_t ExchangeControlWord(std::uint16_t word) {
    std::uint16_t former = 0;
    asm volatile("fnstcw %0; fldcw %1" : "=m"(former) : "m"(word) : "memory");
    return former;
}

ReturnValue Invoke(void* procedure, std::span<const Argument> arguments, bool returnsDouble) {
    std::vector<std::uint32_t> words;
    const auto push = [&](auto value) {
        const auto parts = std::bit_cast<std::array<std::uint32_t, sizeof value / 4>>(value);
        for (const std::uint32_t part : parts) words.push_back(part);
    };
    for (const Argument& argument : arguments) std::visit(push, argument);

    ReturnValue returned;
    int left = 0;
    ExchangeControlWord(windowsControlWord);
    if (returnsDouble) {
        returned.number = CallForDouble(procedure, words.data(), std::ssize(words), &left);
    } else {
        returned.word = CallForWord(procedure, words.data(), std::ssize(words), &left);
    }
    returned.controlWordKept = ExchangeControlWord(hostControlWord) == windowsControlWord;
    returned.stackBalanced = left == 0;
    return returned;
}

void UseBinaryStreams() {
    for (FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

}  // namespace host::os
