// The other side of the save-record interop test: the .NET runtime's own
// BinaryFormatter reading and writing the game's record.
//
//   read FILE                               prints the record as one line of JSON
//   write FILE COINS RANDOM CAPACITY ID...  ids are Base64 of their UTF-8 text;
//                                           CAPACITY -1 lets the list grow by Add
//
// Built as Assembly-CSharp.exe so that its assembly name is the game's.

using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class SaveLoad {
    [Serializable]
    public class GameData {
        public int coins;
        public int random;
        public List<string> enemy;
    }
}

public static class NrbfPeer {
    public static int Main(string[] args) {
        try {
            if (args.Length == 2 && args[0] == "read") {
                Console.WriteLine(Describe(Read(args[1])));
                return 0;
            }
            if (args.Length >= 5 && args[0] == "write") {
                Write(args);
                return 0;
            }
            Console.Error.WriteLine("usage: read FILE | write FILE COINS RANDOM CAPACITY [ID_BASE64...]");
            return 2;
        } catch (Exception e) {
            Console.Error.WriteLine(e.ToString());
            return 1;
        }
    }

    static SaveLoad.GameData Read(string path) {
        using (var stream = File.OpenRead(path)) {
            return (SaveLoad.GameData)new BinaryFormatter().Deserialize(stream);
        }
    }

    static void Write(string[] args) {
        var data = new SaveLoad.GameData();
        data.coins = int.Parse(args[2]);
        data.random = int.Parse(args[3]);
        int capacity = int.Parse(args[4]);
        data.enemy = capacity < 0 ? new List<string>() : new List<string>(capacity);
        for (int i = 5; i < args.Length; ++i) {
            // Interned, so a repeated id is one string object, as in a game
            // that stores the same name twice.
            data.enemy.Add(string.Intern(Encoding.UTF8.GetString(Convert.FromBase64String(args[i]))));
        }
        using (var stream = File.Create(args[1])) {
            new BinaryFormatter().Serialize(stream, data);
        }
    }

    static string Describe(SaveLoad.GameData data) {
        var sb = new StringBuilder();
        sb.Append("{\"coins\": ").Append(data.coins).Append(", \"random\": ").Append(data.random);
        if (data.enemy == null) {
            sb.Append(", \"enemy\": null}");
            return sb.ToString();
        }
        FieldInfo version = typeof(List<string>).GetField("_version", BindingFlags.NonPublic | BindingFlags.Instance);
        sb.Append(", \"capacity\": ").Append(data.enemy.Capacity);
        sb.Append(", \"version\": ").Append(version == null ? -1 : (int)version.GetValue(data.enemy));
        sb.Append(", \"enemy\": [");
        for (int i = 0; i < data.enemy.Count; ++i) {
            if (i > 0) sb.Append(", ");
            Quote(sb, data.enemy[i]);
        }
        sb.Append("]}");
        return sb.ToString();
    }

    // Plain ASCII out, so the console's encoding cannot change the text.
    static void Quote(StringBuilder sb, string s) {
        if (s == null) {
            sb.Append("null");
            return;
        }
        sb.Append('"');
        foreach (char c in s) {
            if (c == '"' || c == '\\') {
                sb.Append('\\').Append(c);
            } else if (c < 0x20 || c > 0x7E) {
                sb.Append("\\u").Append(((int)c).ToString("x4"));
            } else {
                sb.Append(c);
            }
        }
        sb.Append('"');
    }
}
