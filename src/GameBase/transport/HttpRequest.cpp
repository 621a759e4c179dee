/*
 * Joins the escaped pairs; only the first can take "?", since later ones find `text` no longer
 * empty.
 */
#include "GameBase/transport/HttpRequest.h"

#include "Engine/net/Url.h"

std::string HttpRequestParam::ToString() const {
  std::string text;
  for (const auto& [key, value] : m_mapParam) {
    text += text.empty() && m_hasParamSign ? "?" : "&";
    text += engine::net::UrlEscape(key) + "=" + engine::net::UrlEscape(value);
  }
  return text;
}
