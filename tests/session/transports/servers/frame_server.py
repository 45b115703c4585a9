"""A scripted server for the transport tests.

Usage: frame_server.py tcp | unix PATH | ws

Prints "READY <port or path>" once listening. Every message from the client is a JSON command:
  {"op": "echo", "text": T}      answers {"text": T, "length": L, "path": P}: L is the body length
                                 in bytes that the frame header announced (streams) and P the
                                 request path (WebSocket)
  {"op": "raw", "chunks": [[HEX, DELAY_S], ...]}
                                 writes the bytes as they are, pausing after each chunk (streams)
  {"op": "close"}                closes the connection
"""
import asyncio
import json
import socket
import struct
import sys


def frame(text):
    body = text.encode("utf-8")
    return struct.pack(">I", len(body)) + body


async def serve_stream(reader, writer):
    sock = writer.get_extra_info("socket")
    if sock is not None and sock.family in (socket.AF_INET, socket.AF_INET6):
        sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    try:
        while True:
            header = await reader.readexactly(4)
            (length,) = struct.unpack(">I", header)
            command = json.loads((await reader.readexactly(length)).decode("utf-8"))
            if command["op"] == "echo":
                answer = {"text": command["text"], "length": length, "path": ""}
                writer.write(frame(json.dumps(answer, ensure_ascii=False)))
                await writer.drain()
            elif command["op"] == "raw":
                for hex_bytes, delay in command["chunks"]:
                    writer.write(bytes.fromhex(hex_bytes))
                    await writer.drain()
                    await asyncio.sleep(delay)
            elif command["op"] == "close":
                break
    except asyncio.IncompleteReadError:
        pass
    writer.close()


async def serve_web_socket(websocket, path=None):
    path = path if path is not None else websocket.path
    async for text in websocket:
        command = json.loads(text)
        if command["op"] == "echo":
            answer = {"text": command["text"], "length": len(text.encode("utf-8")), "path": path}
            await websocket.send(json.dumps(answer, ensure_ascii=False))
        elif command["op"] == "close":
            await websocket.close()
            return


async def main():
    mode = sys.argv[1]
    if mode == "tcp":
        server = await asyncio.start_server(serve_stream, "127.0.0.1", 0)
        where = server.sockets[0].getsockname()[1]
    elif mode == "unix":
        server = await asyncio.start_unix_server(serve_stream, sys.argv[2])
        where = sys.argv[2]
    else:
        import websockets

        server = await websockets.serve(serve_web_socket, "127.0.0.1", 0)
        where = list(server.sockets)[0].getsockname()[1]
    print("READY", where, flush=True)
    # Ends with the test that started it, or when its input closes.
    loop = asyncio.get_running_loop()
    await loop.run_in_executor(None, sys.stdin.read)
    server.close()


asyncio.run(main())
