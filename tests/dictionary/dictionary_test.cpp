// The word lists: file forms, malformed archives, name filters, the lookup
// index against a plain search, and random entries.
#include "dictionary/Dictionary.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/Random.h"
#include "dictionary/LineIndex.h"
#include "dictionary/ListFile.h"

namespace quellion {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system temp folder, removed again at the end.
class TempDir {
  public:
    // The tick count alone could repeat between two folders made in quick succession; the serial
    // keeps every name made in this process distinct.
    TempDir() {
        static int serial = 0;
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path_ = fs::temp_directory_path() /
                ("qdict-" + std::to_string(stamp) + "-" + std::to_string(++serial));
        fs::create_directories(path_);
    }
    // The error_code overload of remove_all reports a failed cleanup through ec instead of
    // throwing out of the destructor.
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // The folder as the game passes it: ending in "/".
    std::string Folder() const { return path_.string() + "/"; }
    // Binary mode writes CR LF and archive bytes unchanged; the temporary stream is flushed and
    // closed at the end of the statement, so the file is complete before the next line runs.
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

  private:
    fs::path path_;
};

// Raw deflate (no zlib header), fed from `pieces` copies of `chunk`.
std::string Deflate(const std::string& chunk, std::size_t pieces = 1) {
    // Zero-initialising the stream leaves zalloc, zfree and opaque null, which makes zlib use its
    // default allocator.
    z_stream zs{};
    // Negative window bits make deflateInit2 emit raw deflate with no zlib header or checksum, the
    // form a ZIP member holds.
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out;
    char buf[1 << 14];
    for (std::size_t k = 0; k < pieces; ++k) {
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
        zs.avail_in = static_cast<uInt>(chunk.size());
        // Every piece except the last is fed with Z_NO_FLUSH, so all pieces form one stream and
        // only the last piece finishes it.
        const int flush = k + 1 == pieces ? Z_FINISH : Z_NO_FLUSH;
        int rc;
        // The loop keeps draining output while the buffer comes back full, and on the last piece
        // it continues until deflate reports Z_STREAM_END.
        do {
            zs.next_out = reinterpret_cast<Bytef*>(buf);
            zs.avail_out = sizeof buf;
            rc = deflate(&zs, flush);
            out.append(buf, sizeof buf - zs.avail_out);
        } while (zs.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
    }
    deflateEnd(&zs);
    return out;
}

// Writes `width` bytes of v, lowest byte first: v = 300 with width 2 writes 0x2C and then 0x01.
void PutLe(std::string& b, std::size_t at, uint32_t v, int width) {
    for (int k = 0; k < width; ++k)
        b[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
}

// A ZIP file whose first member holds `data` (already deflated), followed by
// `trailer` bytes standing in for the central directory.
std::string MakeZip(const std::string& data, std::size_t extraLen = 0, std::size_t trailer = 22) {
    const std::string name = "words.txt";
    // A 30-byte local file header; fields that are not written, such as the checksum and the
    // uncompressed size, stay zero.
    std::string b(30, '\0');
    b.replace(0, 4, "PK\x03\x04", 4);
    PutLe(b, 4, 20, 2);  // version
    PutLe(b, 8, 8, 2);   // deflated
    PutLe(b, 18, static_cast<uint32_t>(data.size()), 4);
    PutLe(b, 26, static_cast<uint32_t>(name.size()), 2);
    PutLe(b, 28, static_cast<uint32_t>(extraLen), 2);
    // The name is 9 bytes long, so the data starts at 30 + 9 + extraLen, which is the 39 the tests
    // below use.
    b += name;
    b += std::string(extraLen, 'x');
    b += data;
    b += std::string(trailer, '\x01');
    return b;
}

// The scrambled form of an archive: the inverse of the loader's restore.
std::string Scramble(std::string zip) {
    // Bytes below 1000 are XORed with 0xFF and the last 1001 bytes with 0xFE; where the two
    // regions overlap, the masks combine to 0x01. With n = 1500, bytes 0..498 get 0xFF, bytes
    // 499..999 get 0x01 and bytes 1000..1499 get 0xFE.
    const std::size_t n = zip.size();
    for (std::size_t i = 0; i < n; ++i) {
        unsigned mask = 0;
        if (i < 1000) mask ^= 0xFF;
        if (i + 1001 >= n) mask ^= 0xFE;
        zip[i] = static_cast<char>(static_cast<unsigned char>(zip[i]) ^ mask);
    }
    // Byte 0 is overwritten after masking, so the archive's first byte is lost; the malformed
    // cases below start their scrambled inputs with this same byte.
    zip[0] = '\xFF';
    return zip;
}

bool ScanIsWord(const std::string& allText, const std::string& candidate) {
    // Reference lookup: only ASCII a-z are upper-cased, and a candidate counts as a word when an
    // LF, the candidate and a CR appear in a row, so an empty candidate matches an empty line
    // "\n\r".
    std::string upper = allText;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper.find("\n" + candidate + "\r") != std::string::npos;
}

// A dictionary whose lists are `texts`, loaded from plain files in `dir`.
Dictionary LoadPlain(const TempDir& dir, const std::vector<std::string>& texts) {
    // The names L100, L101, ... sort in the same order as texts, since Create lists files sorted
    // by name; three digits keep that order for up to 900 texts.
    for (std::size_t k = 0; k < texts.size(); ++k) {
        dir.Write("L" + std::to_string(100 + k) + " List.DICT", texts[k]);
    }
    Dictionary d;
    d.Create(dir.Folder(), Dictionary::kWordLists, {}, static_cast<int>(texts.size()));
    return d;
}

// ---- listing and selection ----

TEST(DictionaryCreate, FiltersByKindAndSortsByName) {
    // Every file gets the same one-word text, so only the name and the extension decide what each
    // kind lists.
    TempDir dir;
    for (const char* name :
         {"Animal List.DICT", "Big Words.DICT", "Words Thesaurus.DICT", "Dictionary List.DICT",
          "Terms List.DICT", "My Thesaurus.DICT", "Yellow Pages.DICT", "Cities.DICT",
          "Demo Words.DICT", "3-8 Letter Words.DICT", "list lower.DICT", "Other List.dict",
          "apple List.Dict", "Notes List.txt", "Words.DICT.bak"}) {
        dir.Write(name, "\r\nWORD\r\n");
    }
    // A directory whose name looks like a list must not be listed.
    fs::create_directory(fs::path(dir.Folder()) / "Folder List.DICT");

    struct Case {
        int kind;
        std::vector<std::string> names;
    };
    // Expected names for each kind, in the order Create returns them: sorting ignores case, so
    // "apple List" falls between "Animal List" and "Big Words"; "Demo Words" shows up under three
    // kinds, and kind 5 lists nothing.
    const Case cases[] = {
        {Dictionary::kWordLists,
         {"3-8 Letter Words", "Animal List", "apple List", "Big Words", "Demo Words",
          "Other List"}},
        {Dictionary::kThesaurus, {"My Thesaurus", "Words Thesaurus"}},
        {Dictionary::kExtras, {"Cities", "Demo Words", "Yellow Pages"}},
        {Dictionary::kDemo, {"Demo Words"}},
        {Dictionary::kThreeToEight, {"3-8 Letter Words"}},
        {5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Dictionary d;
        d.Create(dir.Folder(), c.kind);
        EXPECT_EQ(d.Names, c.names);
        ASSERT_EQ(d.Paths.size(), c.names.size());
    }

    Dictionary d;
    d.Create(dir.Folder(), Dictionary::kWordLists);
    // Paths follow the sorted Names and keep each file's own spelling of the extension.
    EXPECT_EQ(d.Paths[2], dir.Folder() + "apple List.Dict");
    EXPECT_EQ(d.Paths[5], dir.Folder() + "Other List.dict");
}

TEST(DictionaryCreate, ReportsFilesNotYetExamined) {
    TempDir dir;
    for (const char* name : {"A List.DICT", "B Thesaurus.DICT", "C List.DICT", "D.txt"}) {
        dir.Write(name, "\r\nWORD\r\n");
    }
    std::vector<std::string> shown;
    Dictionary d;
    // The callback gets one message per step, with the count of files still to examine; four files
    // give counts 3, 2 and 1, while only the two word lists are kept.
    d.Create(dir.Folder(), Dictionary::kWordLists,
             [&](const std::string& s) { shown.push_back(s); });
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Please wait - 3", "Please wait - 2", "Please wait - 1"}));
    EXPECT_EQ(d.Count(), 2);
}

TEST(DictionaryCreate, LoadsOnlyTheFirstListsAndLoadsLaterOnesOnRequest) {
    TempDir dir;
    std::string first11;
    // The names L10 to L22 all have two digits, so their sorted order matches k.
    for (int k = 0; k < 13; ++k) {
        const std::string text = "\r\nWORD" + std::to_string(k) + "\r\n";
        dir.Write("L" + std::to_string(10 + k) + " List.DICT", text);
        if (k < 11) first11 += text;
    }
    Dictionary d;
    d.Create(dir.Folder(), Dictionary::kWordLists);
    // Create keeps all 13 lists but reads only the first 11 (indices 0 to 10) into AllText; later
    // lists have empty text until LoadList reads them.
    ASSERT_EQ(d.Count(), 13);
    EXPECT_EQ(d.AllText(), first11);
    EXPECT_EQ(d.Text(10), "\r\nWORD10\r\n");
    EXPECT_EQ(d.Text(11), "");
    EXPECT_EQ(d.Text(12), "");
    EXPECT_TRUE(d.IsWord("WORD10"));
    EXPECT_FALSE(d.IsWord("WORD12"));

    // The word-list box empties AllText and loads every checked list again.
    d.ClearAllText();
    EXPECT_FALSE(d.IsWord("WORD10"));
    // After ClearAllText, LoadList appends the list to the emptied AllText, so only WORD12 is
    // there.
    EXPECT_TRUE(d.LoadList(12));
    EXPECT_EQ(d.AllText(), "\r\nWORD12\r\n");
    EXPECT_TRUE(d.IsWord("WORD12"));

    // LoadList reads the file again.
    dir.Write("L10 List.DICT", "\r\nFRESH\r\n");
    EXPECT_TRUE(d.LoadList(0));
    EXPECT_EQ(d.Text(0), "\r\nFRESH\r\n");
    EXPECT_TRUE(d.IsWord("FRESH"));
    EXPECT_TRUE(d.IsWord("WORD12"));

    // Indices outside 0..Count()-1 load nothing and return false.
    EXPECT_FALSE(d.LoadList(-1));
    EXPECT_FALSE(d.LoadList(13));
}

TEST(DictionaryCreate, MissingOrEmptyFolderGivesNoLists) {
    TempDir dir;
    Random rng(7);
    // An existing empty folder, a folder that does not exist and an empty path must all give an
    // empty dictionary, on which every query returns empty or false.
    for (const std::string& folder : {dir.Folder(), dir.Folder() + "absent/", std::string()}) {
        SCOPED_TRACE(folder);
        Dictionary d;
        d.Create(folder, Dictionary::kWordLists);
        EXPECT_EQ(d.Count(), 0);
        EXPECT_EQ(d.AllText(), "");
        EXPECT_FALSE(d.IsWord("CAT"));
        EXPECT_FALSE(d.IsWord(""));
        EXPECT_EQ(d.RandomEntry(rng).key, "");
        EXPECT_EQ(d.RandomWord(rng), "");
        // Index 0 names no list here, so the selection adds nothing.
        d.SelectLists({0});
        EXPECT_EQ(d.AllText(), "");
    }
}

TEST(DictionarySelect, JoinsTextsInTheGivenOrder) {
    Dictionary d;
    d.UseTexts({"\r\nALPHA", "\r\nBETA", "\r\nGAMMA\r\n"});
    // Indices -1 and 7 name no list and are skipped; the rest are joined in the order given.
    d.SelectLists({2, 0, -1, 7, 1});
    EXPECT_EQ(d.AllText(), "\r\nGAMMA\r\n\r\nALPHA\r\nBETA");
    EXPECT_TRUE(d.IsWord("GAMMA"));
    EXPECT_TRUE(d.IsWord("ALPHA"));
    EXPECT_FALSE(d.IsWord("BETA"));  // the last entry has no CR after it
    d.SelectLists({0, 2});
    EXPECT_TRUE(d.IsWord("ALPHA"));  // now ended by GAMMA's leading CR
    EXPECT_FALSE(d.IsWord("BETA"));
    d.SelectLists({});
    EXPECT_EQ(d.AllText(), "");
    EXPECT_FALSE(d.IsWord("ALPHA"));
}

// Each list's text lives in one place, on its own or inside AllText; moving
// it between the two, in any order of selections, must never change it.
TEST(DictionarySelect, EveryListKeepsItsTextThroughAnyRunOfSelections) {
    TempDir dir;
    const std::vector<std::string> texts = {"\r\nALPHA\r\n", "\r\nBETA\r\nBRAVO\r\n",
                                            "\r\nGAMMA\r\n", "\r\nDELTA\r\n"};
    for (std::size_t k = 0; k < texts.size(); ++k)
        dir.Write("L" + std::to_string(k) + " List.DICT", texts[k]);
    Dictionary d;
    d.Create(dir.Folder(), Dictionary::kWordLists);

    // The lists whose texts AllText should be joined from after each step.
    struct Step {
        const char* what;
        std::function<void()> run;
        std::vector<int> joined;
    };
    // joined holds the list indices whose texts AllText must contain, in order; a list named twice
    // appears twice.
    const Step steps[] = {
        {"created", [] {}, {0, 1, 2, 3}},
        {"one list", [&] { d.SelectLists({2}); }, {2}},
        {"reversed",
         [&] {
             d.SelectLists({3, 1, 0});
         },
         {3, 1, 0}},
        {"named twice",
         [&] {
             d.SelectLists({0, 0, 2});
         },
         {0, 0, 2}},
        {"the same again",
         [&] {
             d.SelectLists({0, 0, 2});
         },
         {0, 0, 2}},
        {"none", [&] { d.SelectLists({}); }, {}},
        {"emptied, then read",
         [&] {
             // After AllText is emptied, LoadList appends lists in the order of the calls, 3 then
             // 1.
             d.ClearAllText();
             d.LoadList(3);
             d.LoadList(1);
         },
         {3, 1}},
        {"one list again", [&] { d.SelectLists({1}); }, {1}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        std::string want;
        // Besides AllText, every list's own Text must still equal what its file held, whatever the
        // step moved, and BRAVO must be found exactly when list 1 is in AllText.
        for (int i : step.joined)
            want += texts[static_cast<std::size_t>(i)];
        EXPECT_EQ(d.AllText(), want);
        for (int i = 0; i < d.Count(); ++i)
            EXPECT_EQ(d.Text(i), texts[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(d.IsWord("BRAVO"), want.find("BRAVO") != std::string::npos);
    }
}

// The lists Create keeps are read when first needed: a game with one list
// never reads the others, and a list read later reads what its file holds
// then.
TEST(DictionarySelect, ListsAreReadWhenFirstNeeded) {
    TempDir dir;
    dir.Write("A List.DICT", "\r\nANT\r\n");
    dir.Write("B List.DICT", "\r\nBEE\r\n");
    Dictionary d;
    d.Create(dir.Folder(), Dictionary::kWordLists);
    // B's file is changed after Create, and the test expects the new contents, so Create has not
    // read B yet.
    dir.Write("B List.DICT", "\r\nBUG\r\n");
    d.SelectLists({0});
    EXPECT_TRUE(d.IsWord("ANT"));
    // A's file is removed once A has been read; its text must still come back from memory.
    std::filesystem::remove(dir.Folder() + "A List.DICT");
    EXPECT_EQ(d.Text(0), "\r\nANT\r\n");  // read once, kept
    EXPECT_EQ(d.Text(1), "\r\nBUG\r\n");
    d.SelectLists({0, 1});
    EXPECT_EQ(d.AllText(), "\r\nANT\r\n\r\nBUG\r\n");
}

// ---- file forms ----

const std::string kMember = "WOMBAT\r\nZEBRA\r\n;comment\r\nokapi=a shy animal";

TEST(DictionaryFiles, PlainZipAndScrambledForms) {
    TempDir dir;
    dir.Write("A List.DICT", "ANT\r\nBEE\r\n");
    // The same member is stored both as a ZIP and as a scrambled ZIP; the 2000-byte trailer keeps
    // the scrambled file over 2000 bytes, so its two masked regions do not meet.
    dir.Write("B List.DICT", MakeZip(Deflate(kMember)));
    dir.Write("C List.DICT", Scramble(MakeZip(Deflate(kMember), 0, 2000)));
    Dictionary d;
    d.Create(dir.Folder(), Dictionary::kWordLists);
    ASSERT_EQ(d.Count(), 3);
    EXPECT_EQ(d.Text(0), "ANT\r\nBEE\r\n");
    // Archive text comes back wrapped in CR LF on both sides, while a plain file comes back byte
    // for byte.
    EXPECT_EQ(d.Text(1), "\r\n" + kMember + "\r\n");
    EXPECT_EQ(d.Text(2), "\r\n" + kMember + "\r\n");
    EXPECT_FALSE(d.Loaded(0));
    EXPECT_TRUE(d.Loaded(1));
    EXPECT_TRUE(d.Loaded(2));
    // With only three lists, all of them are read at Create and joined in name order.
    EXPECT_EQ(d.AllText(),
              std::string(d.Text(0)) + std::string(d.Text(1)) + std::string(d.Text(2)));
    EXPECT_EQ(d.LastError, 0);

    EXPECT_FALSE(d.IsWord("ANT"));  // a plain list's first line has no line break before it
    EXPECT_TRUE(d.IsWord("BEE"));
    EXPECT_TRUE(d.IsWord("WOMBAT"));  // an archive's text is wrapped in CR LF
    EXPECT_TRUE(d.IsWord("OKAPI=A SHY ANIMAL"));
    EXPECT_FALSE(d.IsWord("OKAPI"));
}

TEST(DictionaryFiles, ScrambledRegionsOverlapInSmallFiles) {
    const std::string data = Deflate(kMember);
    for (std::size_t size : {1001u, 1200u, 1500u, 1999u, 2000u, 2001u, 4000u}) {
        SCOPED_TRACE(size);
        // Place the member's data where the two restored regions meet.
        const std::size_t dataAt = size > 1001 + 39 ? std::min<std::size_t>(size - 1001, 999) : 39;
        const std::size_t extra = dataAt - 39;
        // extra pads the header out to dataAt, and the trailer fills the file to exactly `size`
        // bytes.
        const std::size_t trailer = size - (30 + 9 + extra + data.size());
        const std::string zip = MakeZip(data, extra, trailer);
        ASSERT_EQ(zip.size(), size);
        std::string bytes = Scramble(zip);
        // RestoreScrambled works in place; from byte 10 on, the result must equal the archive as
        // it was before scrambling.
        ASSERT_TRUE(RestoreScrambled(bytes));
        EXPECT_EQ(bytes.substr(10), zip.substr(10));

        // The same bytes must also load through Create as an ordinary list.
        TempDir dir;
        dir.Write("S List.DICT", Scramble(zip));
        Dictionary d;
        d.Create(dir.Folder(), Dictionary::kWordLists);
        EXPECT_EQ(d.Text(0), "\r\n" + kMember + "\r\n");
        EXPECT_TRUE(d.Loaded(0));
    }
}

TEST(DictionaryFiles, MalformedArchiveFailsAloneWithNoDictsInZip) {
    const std::string data = Deflate(kMember);
    const std::string good = MakeZip(data);
    // Returns a copy of the good archive with one header field overwritten.
    auto with = [&](std::size_t at, uint32_t v, int width) {
        std::string b = good;
        PutLe(b, at, v, width);
        return b;
    };
    std::string corrupt = good;
    // Overwrites every byte of the member data, which starts at 39.
    for (std::size_t k = 39; k < 39 + data.size(); ++k)
        corrupt[k] = '\xFF';
    const std::string cutStream = MakeZip(data.substr(0, data.size() / 2));
    // 65 pieces of 1 MiB of zeros: the file stays small but would inflate to 65 MiB.
    const std::string bomb = MakeZip(Deflate(std::string(1 << 20, '\0'), 65));
    std::string bigSizeBeyond = MakeZip(data, 0, 2000);
    // The compressed size field claims 5000 bytes, while the whole file is only a little over 2000
    // bytes.
    PutLe(bigSizeBeyond, 18, 5000, 4);
    // 1000 bytes that start with the same first byte Scramble writes.
    std::string smallScrambled(1000, 'x');
    smallScrambled[0] = '\xFF';

    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each case is a file that must fail to unpack; as the "single P" and "Pear" cases expect,
    // plain text that starts with P also counts as a failed archive.
    const Case cases[] = {
        {"truncated archive", good.substr(0, good.size() / 2)},
        {"header only", good.substr(0, 31)},
        {"signature alone", "PK\x03\x04"},
        {"single P", "P"},
        {"wrong signature", with(2, 0x0201, 2)},
        {"compressed size beyond the file", with(18, 0xFFFFFFFFu, 4)},
        {"name length beyond the file", with(26, 0xFFFF, 2)},
        {"extra length beyond the file", with(28, 0xFFFF, 2)},
        {"data ends at the last byte", MakeZip(data, 0, 0)},
        {"zero compressed size", with(18, 0, 4)},
        {"corrupt deflate data", corrupt},
        {"deflate stream cut short", cutStream},
        {"inflates beyond the size bound", bomb},
        {"plain text starting with P", "Pear\r\nPlum\r\n"},
        {"scrambled, 1000 bytes", smallScrambled},
        {"scrambled, one byte", "\xFF"},
        {"scrambled, size beyond the file", Scramble(bigSizeBeyond)},
    };
    // The bad file B sits between a plain list and a good archive, so each case also checks that
    // B's failure leaves A and C loaded and joined around it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.Write("A List.DICT", "\r\nANT\r\n");
        dir.Write("B List.DICT", c.bytes);
        dir.Write("C List.DICT", good);
        Dictionary d;
        d.Create(dir.Folder(), Dictionary::kWordLists);
        ASSERT_EQ(d.Count(), 3);
        EXPECT_EQ(d.Text(1), "");
        EXPECT_FALSE(d.Loaded(1));
        EXPECT_EQ(d.AllText(), "\r\nANT\r\n\r\n" + kMember + "\r\n");

        d.ClearAllText();
        EXPECT_FALSE(d.LoadList(1));
        // Only a direct LoadList reports the failure, as error 1002 with this text; loading the
        // good list C afterwards sets LastError back to 0.
        EXPECT_EQ(d.LastError, 1002);
        EXPECT_EQ(d.LastErrorText, "No Dicts in ZIP");
        EXPECT_EQ(d.AllText(), "");
        EXPECT_TRUE(d.LoadList(2));
        EXPECT_EQ(d.LastError, 0);
    }
    // The boundary of the size check: one byte after the data is enough.
    EXPECT_TRUE(InflateFirstMember(MakeZip(data, 0, 1)).has_value());
}

// Damaged archives of every kind: decoding either yields a text or fails,
// and never reads outside the bytes (the sanitizer build checks that).
TEST(DictionaryFiles, DamagedArchivesNeverCrash) {
    const std::string zip = MakeZip(Deflate(kMember), 3, 1500);
    // The three forms are the whole archive, its scrambled form and its first 60 bytes, which end
    // inside the member data, since that data starts at 42 here.
    const std::string forms[] = {zip, Scramble(zip), zip.substr(0, 60)};
    Random rng(5);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = forms[round % 3];
        // Each round changes a few bytes, half the time among the first 32, which hold the header;
        // one round in four also cuts the file to a random length, possibly zero.
        for (int k = 1 + rng.random(4); k > 0; --k) {
            // Header fields are hit most often; the rest anywhere.
            const int at =
                rng.random(2) ? rng.random(32) : rng.random(static_cast<int>(bytes.size()));
            bytes[static_cast<std::size_t>(at) % bytes.size()] = static_cast<char>(rng.random(256));
        }
        if (rng.random(4) == 0)
            bytes.resize(static_cast<std::size_t>(rng.random(static_cast<int>(bytes.size()) + 1)));
        bool unpacked = false;
        const std::optional<std::string> text = DecodeListFile(bytes, &unpacked);
        // When the archive path succeeds, the text must at least hold its CR LF wrapping on each
        // side: 4 bytes or more, starting with CR LF.
        if (text && unpacked) {
            EXPECT_GE(text->size(), 4u);
            EXPECT_EQ(text->substr(0, 2), "\r\n");
        }
    }
}

// ---- word lookup ----

TEST(DictionaryIsWord, WholeLinesOfTheJoinedUpperCasedText) {
    struct Case {
        std::vector<std::string> lists;
        std::string candidate;
        bool word;
    };
    const std::string longWord(40, 'Q');
    const std::string widest(LineIndex::kMaxSpan, 'W');  // the longest line the index holds
    // Each case's texts are joined in order. A word needs an LF before it and a CR right after it
    // in the joined text, and a match may span two lists. Only a-z are upper-cased, so bytes above
    // 0x7F stay as they are. A line as wide as kMaxSpan, or one byte wider, is still found whole.
    const Case cases[] = {
        {{"CAT\r\nDOG\r\n"}, "CAT", false},
        {{"CAT\r\nDOG\r\n"}, "DOG", true},
        {{"\r\nCAT", "\r\nDOG\r\n"}, "CAT", true},
        {{"\r\nCAT\r\n", "DOG\r\n"}, "DOG", true},
        {{"\r\nCA", "T\r\n"}, "CAT", true},
        {{"\r\nCAT", "DOG\r\n"}, "CATDOG", true},
        {{"\r\nkey=explanation\r\n"}, "KEY", false},
        {{"\r\nkey=explanation\r\n"}, "KEY=EXPLANATION", true},
        {{"\r\n;CAT\r\n"}, "CAT", false},
        {{"\r\n;CAT\r\n"}, ";CAT", true},
        {{"\rCAT\r"}, "CAT", false},
        {{"\nCAT\n"}, "CAT", false},
        {{"\nCAT\nDOG\r"}, "DOG", true},
        {{"\nCAT\nDOG\r"}, "CAT", false},
        {{"\nCAT\nDOG\r"}, "CAT\nDOG", true},
        {{"\r\nA\rB\r\n"}, "A\rB", true},
        {{"\r\nA\rB\r\n"}, "A", true},
        {{"\r\nA\rB\r\n"}, "B", false},
        {{"\r\n\r\n"}, "", true},
        {{"\r\nCAT\r\n"}, "", false},
        {{"\r\nCAT \r\n"}, "CAT", false},
        {{"\r\ncat\r\n"}, "CAT", true},
        {{"\r\ncat\r\n"}, "cat", false},
        {{"\r\n\xE9t\xE9\r\n"}, "\xE9T\xE9", true},
        {{"\r\n\xE9t\xE9\r\n"}, "\xC9T\xC9", false},
        {{"\r\n" + longWord + "\r\n"}, longWord, true},
        {{"\r\n" + longWord + "\r\n"}, longWord.substr(1), false},
        {{"\r\nQ\n" + longWord + "\r\n"}, "Q\n" + longWord, true},
        {{"\r\n" + widest, "\r\n"}, widest, true},
        {{"\r\n" + widest + "W", "\r\n"}, widest + "W", true},
        {{"\r\n" + widest.substr(1), "\r\n"}, widest.substr(1), true},
    };
    // Each case is checked three times: after appending list by list, after rebuilding with
    // SelectLists, and against the plain scan.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.lists) + " / " + testing::PrintToString(c.candidate));
        TempDir dir;
        Dictionary d = LoadPlain(dir, c.lists);  // appended list by list
        EXPECT_EQ(d.IsWord(c.candidate), c.word);
        std::vector<int> all;
        for (int k = 0; k < d.Count(); ++k)
            all.push_back(k);
        d.SelectLists(all);  // rebuilt in one go
        EXPECT_EQ(d.IsWord(c.candidate), c.word);
        EXPECT_EQ(ScanIsWord(d.AllText(), c.candidate), c.word);
    }
}

// Random texts over the bytes that matter, every candidate that could be a
// word and many that could not: the index must agree with a plain scan.
TEST(DictionaryIsWord, AgreesWithAPlainScan) {
    // The fixed seed gives every run the same texts.
    Random rng(2024);
    // The third alphabet holds the neighbours of a-z and A-Z and Latin-1
    // letters, which upper-casing must leave alone.
    const std::string alphabets[] = {"AB a\r\n;=", "AAAAABBBa\r\n", "ABCDEFGHIJ\n\n\n\r",
                                     "aAzZ`{@[\xE9\xC9\xFA\x80\r\n"};
    // Returns a random string of up to maxLen bytes drawn from the alphabet; bytes repeated in an
    // alphabet are drawn more often.
    auto randomText = [&](const std::string& alphabet, int maxLen) {
        std::string s(static_cast<std::size_t>(rng.random(maxLen + 1)), ' ');
        for (char& c : s)
            c = alphabet[static_cast<std::size_t>(rng.random(alphabet.size()))];
        return s;
    };
    for (int round = 0; round < 150; ++round) {
        const std::string& alphabet = alphabets[round % 4];
        std::vector<std::string> lists(static_cast<std::size_t>(1 + rng.random(4)));
        for (std::string& t : lists)
            t = randomText(alphabet, 120);
        TempDir dir;
        Dictionary d = LoadPlain(dir, lists);
        ASSERT_EQ(d.Count(), static_cast<int>(lists.size()));

        for (int pass = 0; pass < 2; ++pass) {
            const std::string& text = d.AllText();
            std::vector<std::string> candidates;
            // Every position after an LF starts candidates of every length up to kMaxSpan + 3,
            // upper-cased as IsWord expects, so lines just below, at and just above the index's
            // widest span are all tried.
            for (std::size_t p = 0; p < text.size(); ++p) {
                if (text[p] != '\n') continue;
                for (std::size_t len = 0; len <= LineIndex::kMaxSpan + 3; ++len) {
                    std::string c = text.substr(p + 1, len);
                    for (char& ch : c) {
                        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
                    }
                    candidates.push_back(c);
                }
            }
            // Random short strings add candidates that mostly are not lines of the text.
            for (int k = 0; k < 100; ++k)
                candidates.push_back(randomText(alphabet, 6));
            for (const std::string& c : candidates) {
                // The index must give the same answer as ScanIsWord for every candidate.
                ASSERT_EQ(d.IsWord(c), ScanIsWord(text, c))
                    << testing::PrintToString(text) << " / " << testing::PrintToString(c);
            }
            // Second pass: the same lists joined in reverse, rebuilt at once.
            std::vector<int> order;
            for (int k = d.Count() - 1; k >= 0; --k)
                order.push_back(k);
            d.SelectLists(order);
        }
    }
}

// A short candidate may be read sixteen bytes at a time; one that ends just
// before a page nobody may read must still be read whole and no further.
TEST(DictionaryIsWord, ACandidateEndingAtAnUnreadablePage) {
    // Two pages are mapped and the second is made unreadable, so any read past the end of the
    // first page fails with a memory error.
    const long pageSize = sysconf(_SC_PAGESIZE);
    ASSERT_GT(pageSize, 0);
    const std::size_t page = static_cast<std::size_t>(pageSize);
    void* map = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(map, MAP_FAILED);
    char* const first = static_cast<char*>(map);
    ASSERT_EQ(mprotect(first + page, page, PROT_NONE), 0);

    Dictionary d;
    // The text is selected once, and each candidate is then copied to the very end of the readable
    // page.
    d.UseTexts({"\r\ncat\r\nDOGS\r\n" + std::string(40, ' ')});
    d.SelectLists({0});
    for (const std::string w : {"CAT", "DOGS", "CATS", "cat", "C"}) {
        SCOPED_TRACE(w);
        char* const at = first + page - w.size();
        std::memcpy(at, w.data(), w.size());
        // The view covers exactly the candidate's bytes; CAT and DOGS are words, while "cat", "C"
        // and "CATS" are not.
        EXPECT_EQ(d.IsWord(std::string_view(at, w.size())), w == "CAT" || w == "DOGS");
    }
    munmap(map, 2 * page);
}

// ---- random entries ----

// An AllText of well over 1000 characters holding `line` at a known place.
struct EntryText {
    std::string text;
    std::size_t at;  // where `line` starts
};
// The text starts with a short entry and is padded with MORE lines after `line`, so `line` sits
// neither at the text's start nor at its end.
EntryText WithLine(const std::string& line) {
    std::string text = "\r\nFILLER=x\r\n";
    const std::size_t at = text.size();
    text += line + "\r\n";
    // The text is padded to at least 1200 characters, since a text of 999 gives no entry at all.
    while (text.size() < 1200)
        text += "MORE=y\r\n";
    return {text, at};
}

TEST(DictionaryRandomEntry, KeyTagsAndExplanations) {
    struct Case {
        std::string line;
        std::string key;
        uint32_t classes;
        std::string explanation;
        std::string word;
    };
    const Case cases[] = {
        {"Run=[V] [N] !MOVE FAST! !GO! !ESCAPE; FLEE!", "RUN", ClassVerb | ClassNoun,
         "MOVE FAST; ESCAPE; FLEE", "RUN"},
        {"  swift  = [Aj] [Av] !Quick, FAST.! trailing", "SWIFT", ClassAdverb | ClassAdjective,
         "Quick, FAST", "SWIFT"},
        {"New York=[P] !a big city!", "NEW YORK", ClassOther, "a big ", "NEW"},
        {"a=[C]", "A", ClassOther, "", "A"},
        {"b=[O]", "B", ClassOther, "", "B"},
        {"c=[I", "C", ClassOther, "", "C"},
        {"d=[v] [n] [AV] [p]", "D", 0, "", "D"},
        {"[V]e=f", "[V]E", 0, "", "[V]E"},
        {"Paris [P] !CAPITAL!", "PARIS [P] !CAPITAL!", 0, "", "PARIS"},
        {"x=y=[N] !ONE!TWO!THREE!", "X", ClassNoun, "ONE; THREE", "X"},
        {"lone=!UNCLOSED", "LONE", 0, "", "LONE"},
        {"\tpadded\t=", "PADDED", 0, "", "PADDED"},
        {"=orphan", "", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const EntryText e = WithLine(c.line);
        Dictionary d;
        d.UseTexts({e.text});
        d.SelectLists({0});
        Random rng;
        // One scripted draw lands mid-line, so RandomEntry has to find the line's start by itself,
        // and it must use exactly that one draw.
        rng.script({static_cast<int>(e.at + c.line.size() / 2)});
        const DictEntry got = d.RandomEntry(rng);
        EXPECT_EQ(got.key, c.key);
        EXPECT_EQ(got.classes, c.classes);
        EXPECT_EQ(got.explanation, c.explanation);
        EXPECT_EQ(rng.scripted(), 0u);
        // This draw is the line's first character; RandomWord gives the key's first word, as "NEW"
        // from "NEW YORK" shows.
        rng.script({static_cast<int>(e.at)});
        EXPECT_EQ(d.RandomWord(rng), c.word);
    }
}

TEST(DictionaryRandomEntry, WhereTheDrawLands) {
    std::string text = "FIRST=x\r\n;note\r\n\r\n   \r\nALPHA=a\r\nBETA=b\r\n";
    // Offsets into text: 10 falls inside ";note", 17 on the LF of the empty line and 20 on a space
    // of the blank line.
    const int comment = 10, empty = 17, blank = 20;
    const int alphaCr = static_cast<int>(text.find("\r\nBETA"));
    const int longAt = static_cast<int>(text.size());
    // A 6000-character line, longer than the 5555 characters a key may have.
    text += std::string(6000, 'L') + "\r\n";
    while (text.size() < 1000)
        text += "MORE\r\n";
    Dictionary d;
    d.UseTexts({text});
    d.SelectLists({0});

    struct Case {
        std::initializer_list<int> draws;
        std::string key;
    };
    const Case cases[] = {
        {{0}, "FIRST"},                         // raised to 5, walks back to the text's start
        {{comment, empty, blank, 1}, "FIRST"},  // comment, empty and blank lines drawn again
        {{alphaCr}, "BETA"},                    // on a CR: the next line, its LF trimmed
        {{alphaCr - 1}, "ALPHA"},
        {{longAt + 5900}, std::string(5555, 'L')},  // at most 5555 characters
    };
    // All scripted draws must be used, so each line that is drawn again costs exactly one draw.
    for (const Case& c : cases) {
        Random rng;
        rng.script(c.draws);
        EXPECT_EQ(d.RandomEntry(rng).key, c.key);
        EXPECT_EQ(rng.scripted(), 0u);
    }
}

TEST(DictionaryRandomEntry, GivesNothingForShortOrUnusableText) {
    Dictionary d;
    Random rng(3);
    std::string comments;
    for (int k = 0; k < 20; ++k)
        comments += ";comment line number " + std::to_string(k) + "\r\n";
    while (comments.size() < 1000)
        comments += "\r\n   \r\n";
    // The last one is one long comment line.
    d.UseTexts({std::string(999, 'A'), comments, ";" + std::string(300000, 'c')});

    // 999 characters are too few: no entry comes back, and the scripted draw is left unused.
    d.SelectLists({0});
    rng.script({500});
    EXPECT_EQ(d.RandomEntry(rng).key, "");
    EXPECT_EQ(rng.scripted(), 1u);  // no draw made
    rng.clearScript();
    // A text of only comments and blank lines, and a text of one long comment line, give no entry
    // and no word.
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        d.SelectLists({k});
        EXPECT_EQ(d.RandomEntry(rng).key, "");
        EXPECT_EQ(d.RandomWord(rng), "");
    }
}

TEST(DictionaryRandomEntry, DrawsOnlyRealEntries) {
    std::string text = "\r\n;a word list\r\n";
    std::set<std::string> keys;
    // Every third entry, starting with WORD0, is written in lower case with tags and an
    // explanation, and the others are bare keys; a comment and an empty line follow every tenth
    // entry.
    for (int k = 0; k < 150; ++k) {
        const std::string key = "WORD" + std::to_string(k);
        keys.insert(key);
        text += (k % 3 ? key : "word" + std::to_string(k) + "=[N] !SOMETHING!") + "\r\n";
        if (k % 10 == 0) text += ";comment\r\n\r\n";
    }
    Dictionary d;
    d.UseTexts({text});
    d.SelectLists({0});
    Random rng(99);
    // Every draw must land on an entry, never on a comment or an empty line, and its key must come
    // back upper-cased.
    for (int k = 0; k < 500; ++k) {
        const std::string key = d.RandomEntry(rng).key;
        ASSERT_TRUE(keys.count(key)) << key;
    }
}

TEST(DictionaryMeaning, IsTheFirstExplanationOfTheWordsOwnLine) {
    Dictionary d;
    // CAT appears twice, bare at the top and with an explanation at the end; the expected meaning
    // comes from the later line.
    d.UseTexts(
        {"\r\nCAT\r\nCATS=[N] !! !NO! !SMALL FELINES! !PETS!\r\nDOG=[N] !A HOUND\r\n"
         "CAT=[N] ! FELINE MAMMAL !\r\n"});
    d.SelectLists({0});
    struct Case {
        const char* word;
        const char* meaning;
    } cases[] = {
        {"CAT", "FELINE MAMMAL"},   // its own line, not CATS's, trimmed
        {"CATS", "SMALL FELINES"},  // pieces of two letters or less are no meaning
        {"DOG", ""},                // an explanation never closed
        {"COW", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.Meaning(c.word), c.meaning) << c.word;
}

}  // namespace
}  // namespace quellion
