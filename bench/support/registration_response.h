#pragma once

#include <string>

// A "registerWebClient" response (about 1 MB for 2,500 rows) whose tree has `rowCount` rows under the page, each a row of a
// text, a text field and a button: 4 controls a row.
inline std::string benchRegistrationResponse(int rowCount) {
    const auto control = [](std::string& json, const std::string& id, const std::string& pid,
                            const char* type, const std::string& children,
                            const std::string& attrs) {
        json += '"' + id + R"(":{"i":")" + id + R"(","p":")" + pid + R"(","t":")" + type +
                R"(","c":[)" + children + "]" + attrs + "},";
    };
    std::string json = R"({"action":"registerWebClient","payload":{"session":{"id":"bench",)"
                       R"("controls":{)";
    std::string rows;
    for (int i = 0; i < rowCount; ++i) {
        const std::string n = std::to_string(i);
        const std::string row = "_r" + n;
        rows += (i ? ",\"" : "\"") + row + '"';
        control(json, row, "page", "Row", '"' + ("_t" + n) + R"(","_f)" + n + R"(","_b)" + n + '"',
                R"(,"spacing":"10")");
        control(json, "_t" + n, row, "Text", "", R"(,"value":"Item )" + n + R"(","size":"14")");
        control(json, "_f" + n, row, "TextField", "",
                R"(,"label":"Field )" + n + R"(","value":"","expand":"true")");
        control(json, "_b" + n, row, "ElevatedButton", "",
                R"(,"text":"Click )" + n + R"(","onclick":"true")");
    }
    json += R"("page":{"i":"page","p":"","t":"page","c":[)" + rows + R"(],"route":"/"}})";
    json += R"(},"appInactive":false,"error":null}})";
    return json;
}
