// Programs built here with mingw-w64 and given a new icon, checked from outside: wrestool
// extracts the new icon and every other resource as before, pefile finds the checksum and the
// headers right, the program still runs under wine and LoadImage finds the new icon's pixels.
// Each tool that is missing skips what needs it.
#include "mingw_fixtures.h"
#include "programs/pe_headers.h"
#include "programs/writer_messages.h"
#include "writer_support.h"

#include <QRegularExpression>

using namespace programs;
using namespace programs_test;
namespace wm = programs::writer_messages;

namespace {

const Build kX64{"x64", "x86_64"};
const Build kX64NoRelocations{"x64-no-relocations", "x86_64", false};
const Build kX86{"x86", "i686"};
const Build kX64NoChecksum{"x64-no-checksum", "x86_64", true, true};
const Build kX64Payload{"x64-payload", "x86_64", true, false, 5000};
const Build kX86NoRelocationsPayload{"x86-no-relocations-payload", "i686", false, true, 3000};

// The icon that fits in every fixture's resource section, and the one that makes it grow.
enum class Icon { Fits, Grows };
QByteArray iconOf(Icon icon) {
    return icon == Icon::Fits ? readAll(iconFixturePath("ico_1bit.ico")) : largeIco();
}

struct Case {
    Build build;
    Icon icon;
    bool written = true; // false: refused, for data after the sections that would move
};

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name =
        std::string(info.param.build.name) + (info.param.icon == Icon::Fits ? "_fits" : "_grows");
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

const Case kCases[] = {
    {kX64, Icon::Fits},
    {kX64, Icon::Grows},
    {kX64NoRelocations, Icon::Grows},
    {kX86, Icon::Grows},
    {kX64NoChecksum, Icon::Grows},
    {kX64Payload, Icon::Fits},
    {kX64Payload, Icon::Grows, false},
    {kX86NoRelocationsPayload, Icon::Fits},
};

// wrestool's list of a program's resources: "--type=T --name=N --language=L" per resource.
QStringList resourcesListed(const QString& path) {
    const ToolRun r = runTool("wrestool", {"--list", path});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList lines;
    static const QRegularExpression resource(
        QStringLiteral("^(--type=\\S+ --name=.+ --language=\\S+) \\["));
    for (const QString& line : QString::fromUtf8(r.out).split('\n'))
        if (const auto m = resource.match(line); m.hasMatch())
            lines << m.captured(1).remove('\'');
    return lines;
}

QByteArray extracted(const QString& path, const QString& resource, bool raw) {
    QStringList arguments = {"--extract"};
    if (raw)
        arguments << "--raw";
    arguments << resource.split(' ') << path;
    const ToolRun r = runTool("wrestool", arguments);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return r.out;
}

// The length an .ico file's directory describes; wrestool writes some bytes more.
qsizetype describedLength(const QByteArray& ico) {
    qsizetype end = 6 + 16 * qsizetype(u16(ico, 4));
    for (int i = 0; i < u16(ico, 4); ++i)
        end = qMax(end, qsizetype(u32(ico, 6 + 16 * i + 12) + u32(ico, 6 + 16 * i + 8)));
    return end;
}

class BuiltPrograms : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        const QString why = FixtureBuilder::instance().unavailable(GetParam().build);
        if (!why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        original_ = FixtureBuilder::instance().program(GetParam().build);
        ASSERT_FALSE(original_.isEmpty());
        output_ =
            FixtureBuilder::instance().scratch(QString::fromStdString(caseName({GetParam(), 0}))) +
            "/new.exe";
    }

    // The program given the case's icon as MAINICON (its first group) in the language it has.
    bool write() {
        try {
            const WrittenIcon result =
                writeIconIntoProgram(original_, iconOf(GetParam().icon),
                                     {std::size_t(0), std::nullopt}, Signature::Refuse, output_);
            EXPECT_EQ(result.group.display(), "MAINICON");
            return true;
        } catch (const surface::EditorError& e) {
            EXPECT_FALSE(GetParam().written) << e.message().toStdString();
            EXPECT_EQ(e.message(),
                      wm::appendedDataWouldMove(original_, GetParam().build.appendedBytes));
            return false;
        }
    }

    QString original_, output_;
};

} // namespace

TEST_P(BuiltPrograms, WrestoolFindsTheNewIconAndEveryOtherResourceAsBefore) {
    const QByteArray before = readAll(original_);
    if (!write()) {
        EXPECT_EQ(readAll(original_), before);
        EXPECT_FALSE(QFile::exists(output_));
        return;
    }
    EXPECT_TRUE(GetParam().written) << "written where it should have been refused";
    EXPECT_EQ(readAll(original_), before) << "the original is untouched";
    const QByteArray ico = iconOf(GetParam().icon);
    const QByteArray theirs =
        extracted(output_, "--type=14 --name=MAINICON --language=1033", false);
    EXPECT_EQ(describedLength(theirs), ico.size());
    EXPECT_EQ(theirs.left(ico.size()), ico);

    // Everything but the icon images and the group written, listed and extracted as before.
    auto others = [](const QString& path) {
        QStringList kept;
        for (const QString& r : resourcesListed(path))
            if (!r.startsWith("--type=3 ") && r != "--type=14 --name=MAINICON --language=1033")
                kept << r;
        return kept;
    };
    const QStringList kept = others(original_);
    ASSERT_EQ(others(output_), kept);
    EXPECT_TRUE(kept.contains("--type=14 --name=MAINICON --language=1036"));
    for (const QString& r : kept) {
        SCOPED_TRACE(r.toStdString());
        // A group comes out as an .ico file, with wrestool's bytes more after it.
        const bool group = r.startsWith("--type=14 ");
        auto bytesOf = [&](const QString& path) {
            const QByteArray bytes = extracted(path, r, !group);
            return group ? bytes.left(describedLength(bytes)) : bytes;
        };
        EXPECT_EQ(bytesOf(output_), bytesOf(original_));
    }
    const QByteArray after = readAll(output_);
    // The relocations keep their bytes wherever their section went, and their directory follows.
    const PeHeaders oldHeaders = readPeHeaders(before, "x"), newHeaders = readPeHeaders(after, "x");
    for (std::size_t i = 0; i < newHeaders.sections.size(); ++i) {
        const PeSection &was = oldHeaders.sections[i], &is = newHeaders.sections[i];
        if (is.name != ".reloc")
            continue;
        EXPECT_EQ(newHeaders.directory(kRelocationDirectory).address, is.virtualAddress);
        EXPECT_EQ(newHeaders.directory(kRelocationDirectory).size,
                  oldHeaders.directory(kRelocationDirectory).size);
        EXPECT_EQ(after.mid(is.rawOffset, is.rawSize), before.mid(was.rawOffset, was.rawSize));
    }
    if (GetParam().build.appendedBytes > 0) {
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.right(GetParam().build.appendedBytes),
                  payload(GetParam().build.appendedBytes));
    }
}

TEST_P(BuiltPrograms, PefileFindsTheChecksumAndTheHeadersRight) {
    if (!FixtureBuilder::hasPefile())
        GTEST_SKIP() << "python3-pefile is not installed (scripts/deps.sh installs it)";
    if (!write())
        return;
    const ToolRun report = pefileReport(output_);
    ASSERT_EQ(report.exitCode, 0) << report.err.toStdString();
    const QByteArray expected = GetParam().build.noChecksum ? "checksum wrong\n" : "checksum ok\n";
    EXPECT_EQ(report.out, expected) << "pefile says: " << report.out.toStdString();
    if (GetParam().build.noChecksum) {
        EXPECT_EQ(readPeHeaders(readAll(output_), "x").checksum, 0u) << "none was there";
    }
}

// Pixels as the probe prints them (BGRA words, top row first), from a 32 x 32 image of an .ico
// file with 1 or 32 bits a pixel: its colour bitmap, rows bottom up.
std::vector<std::uint32_t> pixelsOf(const QByteArray& ico) {
    for (const auto& [entry, image] : imagesOfIco(ico)) {
        if (entry[0] != 32 || image.startsWith("\x89PNG"))
            continue;
        const int depth = u16(image, 14);
        const qsizetype bits = 40 + (depth <= 8 ? 4 * (1 << depth) : 0);
        const qsizetype stride = (32 * depth + 31) / 32 * 4;
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const qsizetype row = bits + (31 - y) * stride;
                if (depth == 32) {
                    pixels.push_back(u32(image, row + 4 * x));
                } else {
                    const int index = std::uint8_t(image[row + x / 8]) >> (7 - x % 8) & 1;
                    pixels.push_back(u32(image, 40 + 4 * index) & 0xFFFFFF);
                }
            }
        return pixels;
    }
    ADD_FAILURE() << "no 32 x 32 bitmap";
    return {};
}

std::vector<std::uint32_t> printedPixels(const QByteArray& out) {
    std::vector<std::uint32_t> pixels;
    const qsizetype at = out.indexOf("pixels:");
    if (at < 0)
        return pixels;
    for (const QByteArray& word : out.mid(at + 7).trimmed().split(' '))
        pixels.push_back(word.toUInt(nullptr, 16));
    return pixels;
}

TEST_P(BuiltPrograms, StillRunsAndLoadsTheNewIcon) {
    const QString why = Wine::instance().unavailable();
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const ToolRun before = Wine::instance().run(original_);
    if (before.exitCode != 0 || !before.out.startsWith("fixture program"))
        GTEST_SKIP() << "wine cannot run the " << GetParam().build.target
                     << " fixture here (32-bit programs need Debian's wine32): "
                     << before.err.left(300).toStdString();
    if (!write())
        return;
    const ToolRun after = Wine::instance().run(output_);
    EXPECT_EQ(after.exitCode, 0) << after.err.toStdString();
    EXPECT_EQ(after.out, before.out);

    const ToolRun probe = Wine::instance().run(output_, {"MAINICON"});
    ASSERT_EQ(probe.exitCode, 0) << probe.out.toStdString() << probe.err.toStdString();
    const std::vector<std::uint32_t> expected = pixelsOf(iconOf(GetParam().icon));
    const std::vector<std::uint32_t> loaded = printedPixels(probe.out);
    ASSERT_EQ(loaded.size(), expected.size());
    int compared = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Opaque pixels as they are; the system may do as it likes with the others.
        if (GetParam().icon == Icon::Grows && expected[i] >> 24 != 0xFF)
            continue;
        const std::uint32_t mask = GetParam().icon == Icon::Fits ? 0xFFFFFF : 0xFFFFFFFF;
        EXPECT_EQ(loaded[i] & mask, expected[i] & mask) << "pixel " << i;
        ++compared;
    }
    EXPECT_GT(compared, 100);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BuiltPrograms, ::testing::ValuesIn(kCases), caseName);

// A signed program is refused without the option; with it, written unsigned, and it still runs
// and can be signed again.
TEST(SignedProgram, IsWrittenOnlyWithoutItsSignatureWhenAsked) {
    const QString why = FixtureBuilder::instance().unavailable(kX64);
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QString tool = missingTool({"osslsigncode", "openssl"});
    if (!tool.isEmpty())
        GTEST_SKIP() << tool.toStdString() << " is not installed (scripts/deps.sh installs it)";
    const QString dir = FixtureBuilder::instance().scratch("signed");
    const QString program = FixtureBuilder::instance().program(kX64);
    ASSERT_FALSE(program.isEmpty());
    const ToolRun key = runTool("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes",
                                            "-keyout", dir + "/key.pem", "-out", dir + "/cert.pem",
                                            "-days", "2", "-subj", "/CN=Icon test"});
    ASSERT_EQ(key.exitCode, 0) << key.err.toStdString();
    auto sign = [&](const QString& in, const QString& out) {
        QFile::remove(out);
        return runTool("osslsigncode", {"sign", "-certs", dir + "/cert.pem", "-key",
                                        dir + "/key.pem", "-in", in, "-out", out});
    };
    const QString signedPath = dir + "/signed.exe";
    const ToolRun signing = sign(program, signedPath);
    ASSERT_EQ(signing.exitCode, 0) << signing.out.toStdString() << signing.err.toStdString();
    const QByteArray signedBytes = readAll(signedPath);

    const QByteArray ico = largeIco();
    const GroupChoice first{std::size_t(0), std::nullopt};
    try {
        writeIconIntoProgram(signedPath, ico, first, Signature::Refuse);
        ADD_FAILURE() << "written";
    } catch (const surface::EditorError& e) {
        EXPECT_EQ(e.message(), wm::isSigned(signedPath));
    }
    EXPECT_EQ(readAll(signedPath), signedBytes);

    const WrittenIcon result = writeIconIntoProgram(signedPath, ico, first, Signature::Remove);
    EXPECT_TRUE(result.signatureRemoved);
    const QByteArray unsignedBytes = readAll(signedPath);
    EXPECT_EQ(readPeHeaders(unsignedBytes, "x").directory(kCertificateDirectory).size, 0u);
    EXPECT_EQ(groupsOf(unsignedBytes).at("MAINICON"), ico);
    writeIconIntoProgram(program, ico, first, Signature::Refuse, dir + "/plain.exe");
    EXPECT_EQ(unsignedBytes, readAll(dir + "/plain.exe"))
        << "the same as the program given the icon before it was signed";
    const ToolRun again = sign(signedPath, dir + "/signed-again.exe");
    EXPECT_EQ(again.exitCode, 0) << again.out.toStdString() << again.err.toStdString();

    if (Wine::instance().unavailable().isEmpty()) {
        const ToolRun before = Wine::instance().run(program);
        const ToolRun after = Wine::instance().run(signedPath);
        EXPECT_EQ(after.exitCode, 0);
        EXPECT_EQ(after.out, before.out);
    }
}

// A program linked without resources is given a section of them: wrestool finds the icon,
// pefile the headers right, and the program runs as before and loads the icon by its name.
TEST(ProgramWithoutResources, IsGivenTheIconInASectionOfItsOwn) {
    const Build bare{"x64-no-resources", "x86_64", true, false, 0, false};
    const QString why = FixtureBuilder::instance().unavailable(bare);
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QString program = FixtureBuilder::instance().program(bare);
    ASSERT_FALSE(program.isEmpty());
    const QString output = FixtureBuilder::instance().scratch("bare") + "/new.exe";
    const QByteArray ico = iconOf(Icon::Grows);
    const WrittenIcon written =
        writeIconIntoProgram(program, ico, {std::nullopt, ResourceName{std::nullopt, "MAINICON"}},
                             Signature::Refuse, output);
    EXPECT_EQ(written.group.display(), "MAINICON");
    const QByteArray theirs = extracted(output, "--type=14 --name=MAINICON", false);
    EXPECT_EQ(theirs.left(ico.size()), ico);
    if (FixtureBuilder::hasPefile()) {
        const ToolRun report = pefileReport(output);
        EXPECT_EQ(report.out, "checksum ok\n") << report.err.toStdString();
    }
    if (!Wine::instance().unavailable().isEmpty())
        return;
    const ToolRun before = Wine::instance().run(program);
    const ToolRun after = Wine::instance().run(output);
    EXPECT_EQ(after.exitCode, 0);
    EXPECT_EQ(after.out, before.out);
    const ToolRun probe = Wine::instance().run(output, {"MAINICON"});
    ASSERT_EQ(probe.exitCode, 0) << probe.out.toStdString();
    EXPECT_EQ(printedPixels(probe.out).size(), 1024u);
}
