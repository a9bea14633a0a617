/*
 * Checks which byte sequences count as UTF-8, and then that API functions which take text survive
 * bytes that don't. The second test builds one track with an item, an effect and an envelope, so
 * that the calls have live objects to work on. It then goes through a table of calls, each of
 * which has to return without throwing and break the rule that names its function.
 */
#include "model/utf8.h"
#include "tests/support/host_test.h"

#include <functional>

namespace standin {
namespace {

TEST(Utf8, TakesWellFormedTextOnly)
{
    // The valid and invalid limits sit side by side: F4 8F BF BF is the last code point, while F4
    // 90 80 80 would be 0x110000. E0 9F BF spells 0x7FF in three bytes where two are enough.
    // U+FFFD must pass, so a checker can't simply decode leniently and look for that character.
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},
        {"Kick 01.wav", true},
        {"Värd-音-\U0001F941", true},
        {"\xF4\x8F\xBF\xBF", true}, // U+10FFFF
        {"\xEF\xBF\xBD", true},     // U+FFFD itself
        {"\xFF\xFE", false},
        {"\x80", false},
        {"\xC3", false},                 // cut short at the end
        {"\xE2\x82(", false},            // cut short before another character
        {"\xC0\xAF", false},             // "/" in a longer form than needed
        {"\xE0\x9F\xBF", false},         // the same for U+07FF
        {"\xED\xA0\x80", false},         // a surrogate
        {"\xF4\x90\x80\x80", false},     // past U+10FFFF
        {"\xF8\x88\x80\x80\x80", false}, // five bytes
    };
    // PrintToString quotes the text and escapes its odd bytes, so the failure message stays
    // readable.
    for (const auto& [text, isUtf8] : cases)
        EXPECT_EQ(IsUtf8(text), isUtf8) << testing::PrintToString(text);
}

using TextArguments = HostTest;

// The bytes FF and FE occur nowhere in UTF-8, so this is wrong in any context; the plain start
// keeps it from being bad at the first byte.
constexpr const char* kBad = "Kick \xFF\xFE";

TEST_F(TextArguments, NoFunctionThrowsOnTextThatIsNotUtf8AndEachBreaksARule)
{
    Track& track = AddTrack(project(), "Drums");
    Item& item = AddAudioItem(track, 0.0, 1.0);
    AddEffect(track, "VST: ReaEQ (Cockos)");
    // A path that is not UTF-8, where the file that its lenient reading names, with U+FFFD for the
    // bad bytes, is there.
    const std::filesystem::path lenient = WriteResourceFile("Kick \uFFFD.wav", "");
    // Same folder, but with the raw byte in the name. A function that decoded it leniently would
    // find the file above and succeed, so a null result can't be blamed on a missing file.
    const std::string pathText = Utf8FromPath(lenient.parent_path()) + "/Kick \xFF.wav";
    const char* path = pathText.c_str();
    MediaTrack* trackHandle = track.Handle();
    MediaItem* itemHandle = item.Handle();
    MediaItem_Take* take = item.ActiveTake()->Handle();
    TrackEnvelope* envelope = AddEnvelope(track, "<VOLENV2", {}).Handle();
    // Serves both as output and as bad input. The setters further down need it to hold invalid
    // text still, after earlier calls such as resolve_fn were given it to write to.
    char buffer[256] = "Kick \xFF\xFE";
    Guid guid{};
    int size = 0;
    // PCM_Sink_Create is told a size of 6 below, which has to match the number of bytes here.
    static constexpr char kFloatWav[] = {'e', 'v', 'a', 'w', 32, 0};

    using Call = std::function<void()>;
    // The name is the one the broken rule reports, which can differ from the C++ name, as with
    // __localizeFunc. The lambdas capture by reference and run only in the loop, in this order, so
    // they share the locals above. Results that show a refusal are checked inside the lambda.
    const std::pair<const char*, Call> calls[] = {
        {"PCM_Source_CreateFromFile",
         [&] { EXPECT_EQ(reaper::PCM_Source_CreateFromFile(path), nullptr); }},
        {"InsertMedia", [&] { EXPECT_EQ(reaper::InsertMedia(path, 3), 0); }},
        {"PCM_Sink_Create",
         [&] { EXPECT_EQ(reaper::PCM_Sink_Create(path, kFloatWav, 6, 2, 48000, false), nullptr); }},
        {"EnumerateFiles", [&] { EXPECT_EQ(reaper::EnumerateFiles(path, 0), nullptr); }},
        {"resolve_fn", [&] { reaper::resolve_fn(path, buffer, sizeof buffer); }},
        {"relative_fn", [&] { reaper::relative_fn(path, buffer, sizeof buffer); }},
        {"GetPeakFileName", [&] { reaper::GetPeakFileName(path, buffer, sizeof buffer); }},
        {"OpenColorThemeFile", [&] { reaper::OpenColorThemeFile(path); }},
        {"TrackFX_AddByName",
         [&] {
             // The -1 asks for a new instance, and a negative index back means that none was
             // added. Names with and without the JS: prefix are both tried.
             EXPECT_LT(reaper::TrackFX_AddByName(trackHandle, "JS:Kick \xFF", false, -1), 0);
             EXPECT_LT(reaper::TrackFX_AddByName(trackHandle, kBad, false, -1), 0);
         }},
        {"TrackFX_SetNamedConfigParm",
         [&] { reaper::TrackFX_SetNamedConfigParm(trackHandle, 0, "renamed_name", kBad); }},
        {"TrackFX_GetNamedConfigParm",
         [&] { reaper::TrackFX_GetNamedConfigParm(trackHandle, 0, kBad, buffer, 256); }},
        {"GetSetMediaTrackInfo_String",
         [&] { reaper::GetSetMediaTrackInfo_String(trackHandle, "P_NAME", buffer, true); }},
        {"GetSetMediaTrackInfo",
         [&] { reaper::GetSetMediaTrackInfo(trackHandle, "P_NAME", buffer); }},
        {"GetSetMediaItemInfo_String",
         [&] { reaper::GetSetMediaItemInfo_String(itemHandle, "P_NOTES", buffer, true); }},
        {"GetSetMediaItemTakeInfo_String",
         [&] { reaper::GetSetMediaItemTakeInfo_String(take, "P_NAME", buffer, true); }},
        {"GetSetEnvelopeInfo_String",
         [&] { reaper::GetSetEnvelopeInfo_String(envelope, "P_EXT:a", buffer, true); }},
        {"GetMediaTrackInfo_Value", [&] { reaper::GetMediaTrackInfo_Value(trackHandle, kBad); }},
        {"SetMediaItemInfo_Value", [&] { reaper::SetMediaItemInfo_Value(itemHandle, kBad, 1); }},
        {"GetMediaItemTakeInfo_Value", [&] { reaper::GetMediaItemTakeInfo_Value(take, kBad); }},
        {"GetEnvelopeInfo_Value", [&] { reaper::GetEnvelopeInfo_Value(envelope, kBad); }},
        {"GetTrackEnvelopeByName", [&] { reaper::GetTrackEnvelopeByName(trackHandle, kBad); }},
        {"GetTrackEnvelopeByChunkName",
         [&] { reaper::GetTrackEnvelopeByChunkName(trackHandle, kBad); }},
        {"GetTakeEnvelopeByName", [&] { reaper::GetTakeEnvelopeByName(take, kBad); }},
        {"GetSetTrackSendInfo",
         [&] { reaper::GetSetTrackSendInfo(trackHandle, 0, 0, kBad, nullptr); }},
        {"GetSetTrackGroupMembership",
         [&] { reaper::GetSetTrackGroupMembership(trackHandle, kBad, 0, 0); }},
        {"SetTrackStateChunk",
         [&] { reaper::SetTrackStateChunk(trackHandle, "<TRACK\nNAME \"\xFF\"\n>", false); }},
        {"GetSetObjectState",
         [&] { reaper::GetSetObjectState(trackHandle, "<TRACK\nNAME \xFF\n>"); }},
        {"AddProjectMarker", [&] { reaper::AddProjectMarker(nullptr, false, 1.0, 0.0, kBad, -1); }},
        {"ShowConsoleMsg", [&] { reaper::ShowConsoleMsg(kBad); }},
        {"ShowMessageBox", [&] { reaper::ShowMessageBox(kBad, kBad, 0); }},
        {"ReaScriptError", [&] { reaper::ReaScriptError(kBad); }},
        {"__localizeFunc", [&] { reaper::localizeFunc(kBad, kBad, 0); }},
        {"Undo_OnStateChange", [&] { reaper::Undo_OnStateChange(kBad); }},
        {"Undo_EndBlock",
         [&] {
             // Opens a block for Undo_EndBlock to close, which leaves the text as the one thing
             // wrong with the call.
             reaper::Undo_BeginBlock();
             reaper::Undo_EndBlock(kBad, -1);
         }},
        {"SetExtState", [&] { reaper::SetExtState(kBad, kBad, kBad, true); }},
        {"GetExtState", [&] { reaper::GetExtState(kBad, kBad); }},
        {"HasExtState", [&] { reaper::HasExtState(kBad, kBad); }},
        {"DeleteExtState", [&] { reaper::DeleteExtState(kBad, kBad, true); }},
        {"get_config_var", [&] { reaper::get_config_var(kBad, &size); }},
        {"projectconfig_var_getoffs", [&] { reaper::projectconfig_var_getoffs(kBad, &size); }},
        {"SetMouseModifier", [&] { reaper::SetMouseModifier(kBad, 0, kBad); }},
        {"GetMouseModifier", [&] { reaper::GetMouseModifier(kBad, 0, buffer, 256); }},
        {"GetThemeColor", [&] { reaper::GetThemeColor(kBad, 0); }},
        {"ValidatePtr2", [&] { reaper::ValidatePtr2(nullptr, trackHandle, kBad); }},
        {"stringToGuid", [&] { reaper::stringToGuid(kBad, &guid); }},
        {"NamedCommandLookup", [&] { reaper::NamedCommandLookup(kBad); }},
        {"plugin_getapi", [&] { reaper::plugin_getapi(kBad); }},
        {"plugin_register", [&] { reaper::plugin_register(kBad, nullptr); }},
        {"MIDIEditor_GetSetting_int", [&] { reaper::MIDIEditor_GetSetting_int(nullptr, kBad); }},
    };
    for (const auto& [function, call] : calls) {
        SCOPED_TRACE(function);
        // A throw is reported but doesn't end the loop, so the remaining functions are still
        // tried.
        EXPECT_NO_THROW(call());
        // Checked after each call, so that a rule reported under another function's name doesn't
        // pass.
        ExpectBrokenRule(std::string{function} + " was handed a text that is not UTF-8");
    }
}

} // namespace
} // namespace standin
