/*
 * Times sending messages from one end of a link to the other in memory. The first case packs,
 * feeds and unpacks them through two FrameCodec objects; the second does bare zlib compression and
 * RC4 in both directions. One iteration covers all 10,000 messages, so the reported time is for
 * the whole batch.
 */
#include <benchmark/benchmark.h>
#include <zlib.h>

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/rc4.h>

#include <random>

#include "net/wire/frame_codec.h"
#include "net/wire/packet_data.h"

using namespace engine;
namespace Network = KavoGame::Network;

namespace {

constexpr int kMessages = 10'000;
constexpr size_t kMessageSize = 1024;
const ByteView kKey = AsBytes("sample01");

/// Of sixteen letters, so that they shrink to about half.
std::vector<Bytes> MakeBodies() {
    // The fixed seed gives both cases the same bodies.
    std::mt19937 random(1);
    std::vector<Bytes> bodies(kMessages, Bytes(kMessageSize));
    for (Bytes& body : bodies) std::ranges::generate(body, [&] { return 'a' + random() % 16; });
    return bodies;
}

void FrameMessages(benchmark::State& state) {
    const std::vector<Bytes> bodies = MakeBodies();
    Network::FrameCodec sender(kKey);
    Network::FrameCodec receiver(kKey);
    for (auto _ : state) {
        for (const Bytes& body : bodies) {
            receiver.Feed(sender.PackPacket(Network::PacketData({101, 1, 0}, body).ToArray()));
            benchmark::DoNotOptimize(Network::PacketData(receiver.NextPacket().value()));
        }
    }
}
BENCHMARK(FrameMessages)->Name("link");

void link_baseline(benchmark::State& state) {
    const std::vector<Bytes> bodies = MakeBodies();
    RC4_KEY sender;
    RC4_set_key(&sender, static_cast<int>(kKey.size()), kKey.data());
    // RC4 state moves on with each byte. The receiver starts as a copy and handles the same number
    // of bytes, so the two stay in step across messages and iterations.
    RC4_KEY receiver = sender;
    // Large enough for the worst case, when a body does not shrink.
    Bytes zipped(compressBound(kMessageSize));
    Bytes inflated(kMessageSize);
    for (auto _ : state) {
        for (const Bytes& body : bodies) {
            // Holds the room on the way in and the bytes written on the way out, so it is set
            // again for each message.
            uLongf zippedSize = zipped.size();
            compress(zipped.data(), &zippedSize, body.data(), body.size());
            RC4(&sender, zippedSize, zipped.data(), zipped.data());
            RC4(&receiver, zippedSize, zipped.data(), zipped.data());
            uLongf inflatedSize = inflated.size();
            benchmark::DoNotOptimize(uncompress(inflated.data(), &inflatedSize, zipped.data(), zippedSize));
        }
    }
}
BENCHMARK(link_baseline);

}  // namespace
