"""The first example app: a server on the port the shell chose, waiting for the shell."""

import asyncio
import os


async def handle_shell(reader, writer):
    # Frames are read and dropped until the wire protocol is spoken here.
    try:
        while await reader.read(65536):
            pass
    finally:
        writer.close()


async def main():
    port = int(os.environ.get("VANU_SERVER_PORT", "8550"))
    server = await asyncio.start_server(handle_shell, "127.0.0.1", port)
    print(f"hello: serving on 127.0.0.1:{port}")
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    asyncio.run(main())
