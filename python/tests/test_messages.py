import unittest

from vanu_kit import messages as m


class ServerMessageTest(unittest.TestCase):
    def test_every_server_message_has_its_wire_form(self):
        record = {"i": "_1", "p": "page", "t": "view", "c": []}
        cases = [
            (m.register_response("s1", {"page": record}),
             '{"action":"registerWebClient","payload":{"session":{"id":"s1","controls":'
             '{"page":{"i":"_1","p":"page","t":"view","c":[]}}},"appInactive":false,'
             '"error":null}}'),
            (m.register_response(None, None, app_inactive=True, error="no"),
             '{"action":"registerWebClient","payload":{"session":null,"appInactive":true,'
             '"error":"no"}}'),
            (m.update_control_props([{"i": "_1", "value": ""}]),
             '{"action":"updateControlProps","payload":{"props":[{"i":"_1","value":""}]}}'),
            (m.append_control_props([{"i": "_1", "value": "lo"}]),
             '{"action":"appendControlProps","payload":{"props":[{"i":"_1","value":"lo"}]}}'),
            (m.app_become_active(), '{"action":"appBecomeActive","payload":{}}'),
            (m.app_become_inactive("bye"),
             '{"action":"appBecomeInactive","payload":{"message":"bye"}}'),
            (m.session_crashed("boom"),
             '{"action":"sessionCrashed","payload":{"message":"boom"}}'),
            (m.invoke_method("7", "getClipboard"),
             '{"action":"invokeMethod","payload":{"methodId":"7","methodName":"getClipboard",'
             '"controlId":"","arguments":null}}'),
            (m.invoke_method("8", "announce", "_3", {"message": "hi"}),
             '{"action":"invokeMethod","payload":{"methodId":"8","methodName":"announce",'
             '"controlId":"_3","arguments":{"message":"hi"}}}'),
            (m.add_page_controls([record], ["_9"]),
             '{"action":"addPageControls","payload":{"controls":[{"i":"_1","p":"page",'
             '"t":"view","c":[]}],"trimIDs":["_9"]}}'),
            (m.replace_page_controls(["_1"], [], remove=False),
             '{"action":"replacePageControls","payload":{"ids":["_1"],"controls":[],'
             '"remove":false}}'),
            (m.page_controls_batch([m.clean_control(["_1"]), m.remove_control(["_2"])]),
             '{"action":"pageControlsBatch","payload":[{"action":"cleanControl","payload":'
             '{"ids":["_1"]}},{"action":"removeControl","payload":{"ids":["_2"]}}]}'),
        ]
        for message, text in cases:
            with self.subTest(message["action"]):
                self.assertEqual(m.encode(message), text)

    def test_batch_refuses_messages_that_have_no_effect_in_it(self):
        for message in (m.append_control_props([]), m.session_crashed("x"),
                        m.replace_page_controls([], [], True)):
            with self.subTest(message["action"]), self.assertRaises(ValueError):
                m.page_controls_batch([message])

    def test_text_stays_unescaped_utf8(self):
        self.assertIn("caf\u00e9", m.encode(m.session_crashed("caf\u00e9")))


class ClientMessageTest(unittest.TestCase):
    def test_shell_messages_are_read(self):
        register = m.decode('{"action":"registerWebClient","payload":{"pageName":"",'
                            '"pageRoute":"/a","pageWidth":"640.0","sessionId":"s1"}}')
        self.assertEqual((register.page_route, register.page_width, register.session_id,
                          register.window_width), ("/a", "640.0", "s1", ""))
        event = m.decode('{"action":"pageEventFromWeb","payload":{"eventTarget":"page",'
                         '"eventName":"resized","eventData":"{\\"width\\":1.0}"}}')
        self.assertEqual(event, m.PageEvent("page", "resized", '{"width":1.0}'))
        no_data = m.decode('{"action":"pageEventFromWeb","payload":{"eventTarget":"_1",'
                           '"eventName":"click","eventData":null}}')
        self.assertIsNone(no_data.data)
        props = m.decode('{"action":"updateControlProps","payload":{"props":'
                         '[{"i":"_1","value":"x"}]}}')
        self.assertEqual(props.props, [{"i": "_1", "value": "x"}])

    def test_bad_messages_raise_protocol_errors(self):
        cases = {
            "not JSON": "{",
            "not an object": "[]",
            "no action": '{"payload":{}}',
            "server-only action": '{"action":"addPageControls","payload":{"controls":[]}}',
            "unknown action": '{"action":"dance","payload":{}}',
            "payload not an object": '{"action":"pageEventFromWeb","payload":[]}',
            "event without name": '{"action":"pageEventFromWeb","payload":{"eventTarget":"p"}}',
            "event data a number": '{"action":"pageEventFromWeb","payload":{"eventTarget":"p",'
                                   '"eventName":"x","eventData":5}}',
            "register with a number": '{"action":"registerWebClient","payload":'
                                      '{"pageWidth":640}}',
            "props without list": '{"action":"updateControlProps","payload":{"props":{}}}',
            "props without id": '{"action":"updateControlProps","payload":{"props":[{"v":"1"}]}}',
            "props with number": '{"action":"updateControlProps","payload":{"props":'
                                 '[{"i":"_1","v":1}]}}',
        }
        for name, text in cases.items():
            with self.subTest(name), self.assertRaises(m.ProtocolError):
                m.decode(text)


if __name__ == "__main__":
    unittest.main()
