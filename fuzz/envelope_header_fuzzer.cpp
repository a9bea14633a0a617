#include "base/line_tokenizer.h"
#include "fuzz/fuzz_check.h"
#include "project/envelopes/envelope_chunk.h"

// The text of an envelope, however damaged: its header must read back as it was written, and its
// points and blocks must come apart without fault. Carriage returns are read as ends of lines and
// written as line feeds, so a text that holds one is not expected to read back byte for byte.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    using namespace orvik;
    const std::string_view text{reinterpret_cast<const char*>(bytes), size};

    EnvelopeHeader header;
    ParseEnvelopeHeader(text, header);
    const std::string written = FormatEnvelopeHeader(header);
    EnvelopeHeader again;
    ParseEnvelopeHeader(written, again);
    if (const std::string rewritten = FormatEnvelopeHeader(again);
        rewritten != written && text.find('\r') == text.npos)
        FailCheck("a header reads back as it was written", {text, written, rewritten});

    const EnvelopeBlock block = SplitEnvelopeBlock(text);
    std::string points;
    for (const EnvelopePointRecord& point : block.points)
        AppendPointLine(point, points, PointLineForm::WithMetadata);

    (void)IsEnvelopeBlockLine(text);
    (void)WithoutEnvelopeBlock(text, "{00000000-0000-0000-0000-000000000000}");
    return 0;
}
